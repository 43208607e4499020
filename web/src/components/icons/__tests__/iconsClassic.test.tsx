import { cleanup, render, screen } from "@testing-library/react";
import Calendar from "lucide-react/icons/calendar";
import Square from "lucide-react/icons/square";
import { afterEach, describe, expect, it, vi } from "vitest";

import { getIconComponent, lazyIcon, listIconNames } from "@/lib/icons/dynamicIcons";
import { ICON_MODULES } from "@/lib/icons/iconModules";
import { UiIcon } from "../UiIcon";
import { ReelmarkLogo, Logo } from "../Logo";

afterEach(cleanup);

describe("dynamicIcons", () => {
  it("lists the set by display name", () => {
    const names = listIconNames();
    expect(names).toContain("CalendarDays");
    expect(names).toContain("Grid3x3");
    expect(names.length).toBe(Object.keys(ICON_MODULES).length);
  });

  it.each([
    ["Calendar", Calendar],
    ["NoSuchIcon", Square],
  ])("getIconComponent(%s) never returns nothing", (name, expected) => {
    expect(getIconComponent(name)).toBe(expected);
  });

  it("creates one lazy component per display name, named after it", () => {
    const icon = lazyIcon("CalendarDays");
    expect(icon).not.toBeNull();
    expect(lazyIcon("CalendarDays")).toBe(icon);
    expect(icon?.displayName).toBe("CalendarDays");
    expect(lazyIcon("NoSuchIcon")).toBeNull();
  });

  it("draws the square and names the module when an icon fails to load", async () => {
    const failure = new TypeError("Failed to fetch dynamically imported module");
    vi.spyOn(ICON_MODULES as Record<string, () => Promise<never>>, "anvil").mockRejectedValue(failure);
    const error = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const Anvil = lazyIcon("Anvil");
    if (!Anvil) throw new Error("The set has an anvil");
    const { container } = render(<Anvil />);
    await vi.waitFor(() => expect(container.querySelector("svg.lucide-square")).not.toBeNull());
    expect(error).toHaveBeenCalledWith('[icons] The icon module "anvil" failed to load', failure);
  });
});

describe("UiIcon", () => {
  it("prefers the product glyph, drawn at its own stroke width", () => {
    const { container } = render(<UiIcon name="ArchiveIcon" size={20} strokeWidth={1} className="x" />);
    const svg = container.querySelector("svg");
    expect(svg).toHaveAttribute("stroke-width", "2");
    expect(svg).toHaveAttribute("width", "20");
    expect(svg).toHaveClass("x");
  });

  it("draws a static icon at the classic stroke", () => {
    const { container } = render(<UiIcon name="MapPin" />);
    const svg = container.querySelector("svg");
    expect(svg).toHaveClass("lucide-map-pin");
    expect(svg).toHaveAttribute("stroke-width", "1.75");
    expect(svg).toHaveAttribute("width", "16");
  });

  it("loads an icon outside the static set", async () => {
    const { container } = render(<UiIcon name="Rocket" />);
    await vi.waitFor(() => expect(container.querySelector("svg.lucide-rocket")).not.toBeNull());
  });

  it("marks an unknown name with the placeholder glyph", () => {
    const { container } = render(<UiIcon name="constructor" />);
    expect(container.querySelector("svg rect")).toHaveAttribute("fill-opacity", "0.1");
    expect(container.querySelector("svg path")).toHaveAttribute("d", "m9 9 6 6");
  });
});

describe("Logo", () => {
  it.each([
    ["icon", "size-5", null],
    ["full", "h-6", "Reelmark"],
    ["icon-text", "h-8", "Reelmark"],
  ] as const)("%s has its default size and label", (variant, sizeClass, label) => {
    const { container } = render(<Logo variant={variant} />);
    const svg = container.querySelector("svg");
    expect(svg).toHaveClass(sizeClass);
    expect(svg?.getAttribute("aria-label")).toBe(label);
  });

  it("lets the caller's class replace the default size", () => {
    const { container } = render(<Logo variant="icon-text" className="h-[28px]" />);
    const svg = container.querySelector("svg");
    expect(svg).toHaveClass("h-[28px]");
    expect(svg).not.toHaveClass("h-8");
  });

  it("sets the second half of the word in the brand red", () => {
    const { container } = render(<Logo variant="full" />);
    expect(container.querySelector("tspan")).toHaveTextContent("mark");
    expect(container.querySelector("tspan")?.getAttribute("fill")).toContain("--color-brand-reelmark-red");
    expect(container.querySelector("text")).toHaveTextContent("Reelmark");
  });

  it("names the bar mark as an image", () => {
    render(<ReelmarkLogo />);
    expect(screen.getByRole("img", { name: "Reelmark" }).querySelectorAll("rect")).toHaveLength(3);
  });
});
