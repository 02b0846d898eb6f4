// reference/MonthlySineValue.h: a monthly value that follows a cosine between January and July.
#pragma once

// The value of `month` (0 January to 11 December) on a cosine over the year that gives
// `winterValue` in January and `summerValue` in July, symmetric about July. Single precision,
// each step rounded to a float.
float MonthlySineValue(int month, float winterValue, float summerValue);
