#pragma once

#include "print/result_print_data.h"

// An assessment whose chart angles are round: Chance 50, Surroundings 10, Susceptibility 15,
// Bacteria 20 and Diet 5 per cent, on a page of 4800 x 6888 pixels (both scales 0.4).
inline print::PrintData SampleData(QSize page = {4800, 6888}) {
  print::PrintData data;
  data.ScoreTexts = {"1", "2", "3", "0", " ", "3", "2", "1", "0", "7"};
  data.CountryText = " ค่ามาตรฐาน";
  data.GroupText = " กลุ่มเสี่ยงสูง";
  data.Percentages = {50, 5, 20, 15, 10};
  data.Note = {"สมชาย", "ใจดี", "HN 4711", "12 ม.ค. 2567", "ทพ. สมหญิง", {}};
  data.Scale = print::PageScale::ForPage(page);
  return data;
}

// The sample as the program hands it over in English: the settings' and the advice's texts in
// English, the patient's data as typed, in Thai; with an earlier visit to compare with.
inline print::PrintData EnglishSampleData(QSize page = {4800, 6888}) {
  print::PrintData data = SampleData(page);
  data.CountryText = " Standard";
  data.GroupText = " High risk";
  data.AdviceLines = {
      "Brush twice a day with a fluoride toothpaste of 1,450 ppm.",
      "Topical fluoride varnish every 6 months; supplementary fluoride only after a check of "
      "the fluoride the patient already receives.",
      "", "Rinse with chlorhexidine 0.12 % for two weeks, then reassess the Mutans streptococci."};
  data.Earlier = print::EarlierVisit{"3 Jul 2023", {41, 8, 22, 17, 12}};
  return data;
}
