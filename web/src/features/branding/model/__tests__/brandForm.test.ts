import { describe, expect, it } from "vitest";

import { colorError, COLOR_FORMAT_TEXT } from "../brandColor";
import { brandFieldsOf, canSaveBrand, formValuesOf } from "../brandForm";
import type { UserBrand } from "../brand";

const brand: UserBrand = {
  id: "b1",
  user_id: "u1",
  workspace_id: "w1",
  name: "Acme Productions",
  logo_url: "https://cdn.example/logo.png",
  primary_color: "#112233",
  secondary_color: null,
  font_family: null,
  created_at: "2026-01-01T00:00:00Z",
  updated_at: "2026-01-01T00:00:00Z",
};

describe("brand colours", () => {
  it.each([
    ["#4A90A4", false, null],
    ["#aabbcc", false, null],
    ["", true, null],
    ["", false, COLOR_FORMAT_TEXT],
    ["#abc", false, COLOR_FORMAT_TEXT],
    ["4A90A4", true, COLOR_FORMAT_TEXT],
    ["#4A90A4 ", false, COLOR_FORMAT_TEXT],
    ["#GGGGGG", true, COLOR_FORMAT_TEXT],
    ["red;background:url(x)", true, COLOR_FORMAT_TEXT],
  ])("%j (optional %s) gives %j", (text, optional, expected) => {
    expect(colorError(text, optional)).toBe(expected);
  });
});

describe("brand form", () => {
  it("starts a new brand from an empty name, the default colour and no logo or font", () => {
    expect(formValuesOf(null)).toEqual({ name: "", logoUrl: null, primaryColor: "#4A90A4", secondaryColor: "", fontFamily: "" });
  });

  it("shows an edited brand's values", () => {
    expect(formValuesOf({ ...brand, secondary_color: "#FFFFFF", font_family: "Inter" })).toEqual({
      name: "Acme Productions",
      logoUrl: "https://cdn.example/logo.png",
      primaryColor: "#112233",
      secondaryColor: "#FFFFFF",
      fontFamily: "Inter",
    });
  });

  it("saves an empty secondary colour and the system font as null and trims the name", () => {
    const values = { ...formValuesOf(brand), name: "  Acme  " };
    expect(brandFieldsOf(values)).toEqual({
      name: "Acme",
      primary_color: "#112233",
      secondary_color: null,
      font_family: null,
      logo_url: "https://cdn.example/logo.png",
    });
  });

  it.each([
    [{ name: "   " }, false],
    [{ name: "Acme" }, true],
    [{ name: "Acme", primaryColor: "#12" }, false],
    [{ name: "Acme", secondaryColor: "blue" }, false],
    [{ name: "Acme", secondaryColor: "#000000" }, true],
  ])("may save %j: %s", (change, expected) => {
    expect(canSaveBrand({ ...formValuesOf(null), ...change })).toBe(expected);
  });
});
