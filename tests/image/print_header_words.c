/* Prints the words of a C header written by vorel2-image, one of five hex
   digits per line, through its array and through its accessor. The header
   comes in as image.h, found by -I. */
#include <stdio.h>

#include "image.h"

int main(void) {
  unsigned a;
  for (a = 0; a < image_WORDS; ++a) {
    if (image[a] != image_word(a)) return 1;
    printf("%05lX\n", (unsigned long)image[a]);
  }
  return image_word(image_WORDS) == 0 ? 0 : 1;
}
