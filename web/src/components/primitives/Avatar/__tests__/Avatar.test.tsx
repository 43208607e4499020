import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";

import { initialsOf } from "@/lib/util/initials";
import { Avatar } from "../Avatar";
import { AVATAR_PALETTE, avatarPaletteIndex } from "../avatarColour";

afterEach(cleanup);

describe("avatarPaletteIndex", () => {
  it.each([
    ["", 0],
    ["a", 1],
    // h = 97, then 98 + (97 << 5) - 97 = 3105
    ["ab", 3105 % 12],
  ])("maps %j to entry %i", (id, index) => {
    expect(avatarPaletteIndex(id)).toBe(index);
  });

  it("stays stable and in range for long ids whose hash outgrows 32 bits", () => {
    const id = "3f1c2b7e-9a4d-4e0f-8c55-1b2a3c4d5e6f";
    const index = avatarPaletteIndex(id);
    expect(index).toBe(avatarPaletteIndex(id));
    expect(index).toBeGreaterThanOrEqual(0);
    expect(index).toBeLessThan(AVATAR_PALETTE.length);
  });
});

describe("initialsOf", () => {
  it.each([
    ["Ada Lovelace", "AL"],
    ["  grace   brewster murray hopper ", "GB"],
    ["Ömer", "Ö"],
    ["𝒜lex Smith", "𝒜S"],
    ["", "??"],
    ["   ", "??"],
    [null, "??"],
  ])("gives %j the initials %j", (name, initials) => {
    expect(initialsOf(name)).toBe(initials);
  });
});

describe("Avatar", () => {
  it("shows initials on the id's colour at the size's font", () => {
    render(<Avatar id="ab" name="Ada Lovelace" size={32} />);
    const avatar = screen.getByText("AL");
    expect(avatar.style.background).toBe(AVATAR_PALETTE[3105 % 12]);
    expect(avatar.style.fontSize).toBe("12px");
  });

  it("draws the caller's initials in place of the name's", () => {
    render(<Avatar id="ab" name="ana maria lopez" initials="AL" />);
    expect(screen.getByText("AL")).toBeInTheDocument();
    expect(screen.queryByText("AM")).toBeNull();
  });

  it("uses the given colour and the picture when there is one", () => {
    render(<Avatar id="ab" name="Ada Lovelace" color="red" avatarUrl="https://example.test/ada.png" />);
    const image = screen.getByRole("img", { name: "Ada Lovelace" });
    expect(image).toHaveAttribute("src", "https://example.test/ada.png");
    expect((image.parentElement as HTMLElement).style.background).toBe("red");
  });
});
