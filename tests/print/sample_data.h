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
