import { render } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import { DgIcon, type DgIconProps } from "../DgIcon";
import { DG_ICON_ARTWORK } from "../dgIconArtwork";

function iconOf(props: DgIconProps) {
  const { container } = render(<DgIcon {...props} />);
  const span = container.querySelector<HTMLSpanElement>("span[data-dg-icon]");
  if (!span) throw new Error("DgIcon rendered no icon element");
  return span;
}

describe("DgIcon", () => {
  it("is a hidden inline block masking the text colour with its artwork", () => {
    const icon = iconOf({ name: "road" });
    expect(icon.getAttribute("data-dg-icon")).toBe("road");
    expect(icon.getAttribute("aria-hidden")).toBe("true");
    expect(icon.style.display).toBe("inline-block");
    expect(icon.style.flexShrink).toBe("0");
    expect(icon.style.backgroundColor).toBe("currentcolor");
    expect(icon.style.getPropertyValue("mask-image")).toContain(DG_ICON_ARTWORK.road);
    expect(icon.style.getPropertyValue("mask-position")).toBe("center");
    expect(icon.style.getPropertyValue("mask-size")).toBe("contain");
    expect(icon.style.getPropertyValue("mask-repeat")).toBe("no-repeat");
  });

  it.each([
    ["the default", undefined, "24px"],
    ["a given", 18, "18px"],
  ])("takes %s size as its width and height", (_, size, px) => {
    const icon = iconOf({ name: "brick-wall", size });
    expect(icon.style.width).toBe(px);
    expect(icon.style.height).toBe(px);
  });

  it.each([
    [undefined, ""],
    [0, "rotate(0deg)"],
    [-90, "rotate(-90deg)"],
  ])("with rotate %s is transformed by %j", (rotate, transform) => {
    expect(iconOf({ name: "chevron-down", rotate }).style.transform).toBe(transform);
  });

  it("applies the caller's style last", () => {
    const icon = iconOf({ name: "video", size: 18, rotate: 45, style: { width: 30, transform: "scale(2)", opacity: 0.5 } });
    expect(icon.style.width).toBe("30px");
    expect(icon.style.height).toBe("18px");
    expect(icon.style.transform).toBe("scale(2)");
    expect(icon.style.opacity).toBe("0.5");
  });
});
