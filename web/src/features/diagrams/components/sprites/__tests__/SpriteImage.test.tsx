import { render, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import { placeByAnchor } from "../../../model/spriteMounts";
import { artworkAsset } from "../../../model/spriteScales";
import { SpriteImage } from "../SpriteImage";
import { SpriteLayer } from "../SpriteLayer";

const camera = { ...placeByAnchor(artworkAsset("camera"), "camera"), leftCm: -10, topCm: 5 };

describe("SpriteImage", () => {
  it("draws the asset at its place and real size, out of the pointer's way", () => {
    render(
      <SpriteLayer>
        <SpriteImage asset={camera} alt="Camera" />
      </SpriteLayer>,
    );
    const image = screen.getByRole("img", { name: "Camera" });
    expect(image.getAttribute("src")).toBe(camera.src);
    expect(image.getAttribute("draggable")).toBe("false");
    expect(image.style).toMatchObject({ left: "-10px", top: "5px", width: `${camera.widthCm}px`, height: `${camera.heightCm}px` });
    expect(image.style).toMatchObject({ maxWidth: "none", pointerEvents: "none", userSelect: "none", transform: "" });
    expect(image.parentElement!.style).toMatchObject({ width: "0px", height: "0px", overflow: "visible", pointerEvents: "none" });
  });

  it("turns about a point of the shape's frame", () => {
    render(<SpriteImage asset={camera} alt="Camera" turn={{ deg: 30, about: { x: 0, y: 25 } }} />);
    const image = screen.getByRole("img", { name: "Camera" });
    expect(image.style.transform).toBe("rotate(30deg)");
    expect(image.style.transformOrigin).toBe("10px 20px");
  });
});
