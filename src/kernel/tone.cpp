// placeholder
#include "kernel/tone.h"
namespace quorvel {
int ComputeTone(TextView, int, int, const ClassCarry&) { return 1; }
ToneSign ToneSigns(int, const ThaiOptions&) { return {}; }
}  // namespace quorvel
