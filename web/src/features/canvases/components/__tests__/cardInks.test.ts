import { expect, test } from "vitest";

import { cardInks, CANVAS_CHROME_THEME } from "../toolbar/chromeTheme";

test("light card colours take the dark inks, dark or missing ones the theme's", () => {
  expect(cardInks("#E2C9A6")).toEqual({ text: "#221C16", mute: "#221C1699", faint: "#221C1666", ghost: "#221C1659" });
  for (const colour of ["#2B2622", null])
    expect(cardInks(colour)).toEqual({
      text: CANVAS_CHROME_THEME.text,
      mute: CANVAS_CHROME_THEME.textMute,
      faint: CANVAS_CHROME_THEME.textFaint,
      ghost: CANVAS_CHROME_THEME.textGhost,
    });
});
