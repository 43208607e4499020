import { describe, expect, it } from "vitest";

import type { UserBrand } from "../brand";
import { isBrandingActive, resolveProjectBrand } from "../resolveBranding";

const brand: UserBrand = {
  id: "b1",
  user_id: "u1",
  workspace_id: "team",
  name: "Acme",
  logo_url: "https://cdn.example/logo.png",
  primary_color: "#112233",
  secondary_color: "#445566",
  font_family: "Inter",
  created_at: "2026-01-01T00:00:00Z",
  updated_at: "2026-01-01T00:00:00Z",
};

describe("project brand", () => {
  it("applies outside the personal workspace only", () => {
    expect(isBrandingActive({ isPersonalWorkspace: false })).toBe(true);
    expect(isBrandingActive({ isPersonalWorkspace: true })).toBe(false);
  });

  it("keeps the whole brand for a project of a team workspace", () => {
    expect(resolveProjectBrand(brand, "team", "personal")).toEqual({ ...brand, is_branding_active: true });
  });

  it("keeps only the name for a project of the personal workspace", () => {
    expect(resolveProjectBrand(brand, "personal", "personal")).toEqual({
      ...brand,
      logo_url: null,
      primary_color: null,
      font_family: null,
      is_branding_active: false,
    });
  });
});
