#pragma once

#include <QString>

#include <array>

#include "model/factors.h"
#include "model/patient_note.h"
#include "model/sectors.h"

// The names the assessment file gives its fields and values, which the research table's
// columns take over, so that a column is called what the file calls it.
namespace file {

// The file's own fields, at its top level.
inline const QString kFormatKey = QStringLiteral("format");
inline const QString kVersionKey = QStringLiteral("version");
inline const QString kProgramKey = QStringLiteral("program");
inline const QString kFactorsKey = QStringLiteral("factors");
inline const QString kSettingsKey = QStringLiteral("settings");
inline const QString kNoteKey = QStringLiteral("note");
inline const QString kResultKey = QStringLiteral("result");

// Setting indices 0..3.
inline const std::array<QString, 4> kSettingNames{
    QStringLiteral("none"), QStringLiteral("standard"), QStringLiteral("low-risk"),
    QStringLiteral("high-risk")};

inline const QString kSavedKey = QStringLiteral("saved");
inline const QString kCountryAreaKey = QStringLiteral("countryArea");
inline const QString kRiskGroupKey = QStringLiteral("riskGroup");

// In row order.
inline const std::array<QString, model::kFactorCount> kFactorKeys{
    QStringLiteral("cariesExperience"),     QStringLiteral("relatedDiseases"),
    QStringLiteral("dietContents"),         QStringLiteral("dietFrequency"),
    QStringLiteral("plaqueAmount"),         QStringLiteral("mutansStreptococci"),
    QStringLiteral("fluorideProgram"),      QStringLiteral("salivaSecretion"),
    QStringLiteral("salivaBufferCapacity"), QStringLiteral("clinicalJudgement")};

// In sector order, then the Chance band.
inline const std::array<QString, model::kSectorCount> kSectorKeys{
    QStringLiteral("chance"), QStringLiteral("diet"), QStringLiteral("bacteria"),
    QStringLiteral("susceptibility"), QStringLiteral("surroundings")};
inline const QString kBandKey = QStringLiteral("band");

// The note's text fields in field order, then its comment lines.
inline const std::array<QString, model::kNoteFields> kNoteKeys{
    QStringLiteral("givenName"), QStringLiteral("surname"), QStringLiteral("idCode"),
    QStringLiteral("examDate"), QStringLiteral("examiner")};
inline const QString kCommentsKey = QStringLiteral("comments");

}  // namespace file
