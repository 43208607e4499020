import { render, screen } from "@testing-library/react";
import Camera from "lucide-react/icons/camera";
import CircleHelp from "lucide-react/icons/circle-question-mark";
import Folder from "lucide-react/icons/folder";
import House from "lucide-react/icons/house";
import IdCard from "lucide-react/icons/id-card";
import LoaderCircle from "lucide-react/icons/loader-circle";
import Star from "lucide-react/icons/star";
import WifiOff from "lucide-react/icons/wifi-off";
import { describe, expect, it, vi } from "vitest";

import { ICON_MODULES } from "@/lib/icons/iconModules";
import { NAMED_ICONS } from "@/lib/icons/namedIcons";
import { resolveIcon } from "@/lib/icons/resolveIcon";
import { Icon } from "../Icon";

describe("Icon", () => {
  it.each([
    ["equipment", Camera],
    ["help", CircleHelp],
    ["help-circle", CircleHelp],
    ["idcard", IdCard],
    ["contacts", IdCard],
    ["home", House],
    ["loader-2", LoaderCircle],
    ["projects", Folder],
    ["starred", Star],
    ["camera", Camera],
    // Shown while offline, when no icon module can be fetched.
    ["wifi-off", WifiOff],
  ])("resolves %s to its built-in glyph", (name, glyph) => {
    expect(resolveIcon(name)).toBe(glyph);
  });

  it("holds the 157 built-in names", () => {
    expect(Object.keys(NAMED_ICONS)).toHaveLength(157);
  });

  it.each([["no-such-icon"], ["constructor"], ["toString"], [""]])("draws an empty box for the unknown name %j", (name) => {
    const { container } = render(<Icon name={name} />);
    const box = container.firstElementChild as HTMLElement;
    expect(box).toBeEmptyDOMElement();
    expect(box.style.width).toBe("16px");
    expect(box.style.height).toBe("16px");
    expect(box).toHaveAttribute("aria-hidden", "true");
    expect(resolveIcon(name)).toBeNull();
  });

  it.each([
    ["xs", "12"],
    ["sm", "14"],
    ["md", "16"],
    ["lg", "18"],
    ["xl", "20"],
  ] as const)("draws size %s at %s px with a 1.5 stroke", (size, px) => {
    const { container } = render(<Icon name="camera" size={size} />);
    const svg = container.querySelector("svg");
    expect(svg).toHaveAttribute("width", px);
    expect(svg).toHaveAttribute("stroke-width", "1.5");
    expect(svg).toHaveAttribute("aria-hidden", "true");
  });

  it("is an image with its label when labelled", () => {
    const { container } = render(<Icon name="camera" aria-label="Camera" />);
    expect(screen.getByRole("img", { name: "Camera" })).toContainElement(container.querySelector("svg"));
  });

  it("loads an icon outside the built-in set on first draw, once for every caller", async () => {
    const load = vi.spyOn(ICON_MODULES as Record<string, () => Promise<{ default: unknown }>>, "rocket");
    expect(resolveIcon("rocket")).toBe(resolveIcon("rocket"));
    expect(load).not.toHaveBeenCalled();

    const { container } = render(
      <>
        <Icon name="rocket" size="lg" />
        <Icon name="rocket" />
      </>,
    );
    const placeholder = container.querySelector("span > span") as HTMLElement;
    expect(placeholder.style.width).toBe("18px");
    expect(container.querySelector("svg")).toBeNull();

    await vi.waitFor(() => expect(container.querySelectorAll("svg.lucide-rocket")).toHaveLength(2));
    expect(load).toHaveBeenCalledTimes(1);
  });

  it("draws an empty box for an icon whose module cannot be fetched, and asks again for the next one", async () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const load = vi
      .spyOn(ICON_MODULES as Record<string, () => Promise<{ default: unknown }>>, "rocking-chair")
      .mockRejectedValueOnce(new TypeError("Failed to fetch dynamically imported module"));
    const first = render(<Icon name="rocking-chair" />);
    await vi.waitFor(() => expect(load).toHaveBeenCalledTimes(1));
    await vi.waitFor(() => expect(first.container.querySelector("svg")).not.toBeNull());
    expect(first.container.querySelector("svg path")).toBeNull();

    const second = render(<Icon name="rocking-chair" />);
    await vi.waitFor(() => expect(second.container.querySelector("svg.lucide-rocking-chair")).not.toBeNull());
    expect(load).toHaveBeenCalledTimes(2);
  });

  it("answers at once for icon-set names already built in", async () => {
    await expect(ICON_MODULES["camera"]?.()).resolves.toEqual({ default: Camera });
    expect(resolveIcon("camera")).toBe(Camera);
  });
});
