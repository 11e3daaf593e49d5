#pragma once

namespace fc::inline runtime {

/// Maps a tween's progress in time, from 0 to 1, to its progress in value.
using EaseFunction = double (*)(double progress);

namespace Ease {

double linear(double t);

double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);

double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);

double quartIn(double t);
double quartOut(double t);
double quartInOut(double t);

double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);

double backIn(double t);
double backOut(double t);
double backInOut(double t);

double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);

} // namespace Ease

} // namespace fc::inline runtime
