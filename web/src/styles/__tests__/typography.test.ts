import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { describe, expect, it } from "vitest";

import { TYPE_ROLES } from "@/lib/util/cn";
import { letterSpacingFor } from "../typography";

describe("letterSpacingFor", () => {
  it.each([
    [32, false, "-0.024em"],
    [14, false, "0.007em"],
    [10, false, "0.029em"],
    [15, false, undefined],
    [42, false, undefined],
    [12, true, "0.036em"],
    [11, true, "0.042em"],
    [16, true, "0.02em"],
    [32, true, "-0.004em"],
    [15, true, undefined],
  ])("%i px (widened: %s) → %s", (size, widen, expected) => {
    expect(letterSpacingFor(size, widen)).toBe(expected);
  });
});

// The role tokens in the stylesheet follow the same rules as the helper above.
describe("type role tokens", () => {
  const css = readFileSync(resolve(__dirname, "../theme.css"), "utf8");
  const [desktopCss = "", mobileCss = ""] = css.split("@variant mobile-type");
  const token = (source: string, name: string) => new RegExp(`${name}:\\s*([^;]+);`).exec(source)?.[1];
  const px = (value: string | undefined) => Number.parseFloat(value ?? "NaN");

  it.each(TYPE_ROLES.map((role) => [role]))("%s: desktop tracking from its size, mobile size 1.3 times larger", (role) => {
    const size = px(token(desktopCss, `--text-${role}`));
    const expectedTracking = role === "code" ? "0em" : letterSpacingFor(size, role.startsWith("overline"));
    expect(token(desktopCss, `--tracking-${role}`)).toBe(expectedTracking);
    expect(px(token(mobileCss, `--text-${role}`))).toBe(Math.round(size * 1.3));
    expect(px(token(mobileCss, `--leading-${role}`))).toBeGreaterThanOrEqual(px(token(mobileCss, `--text-${role}`)));
  });
});
