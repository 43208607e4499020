import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { StorageImage } from "../StorageImage";

const PUBLIC = "https://backend.test/storage/v1/object/public/avatars/u1/face.png";
const RENDERED = "https://backend.test/storage/v1/render/image/public/avatars/u1/face.png?width=160&quality=80&resize=contain";

afterEach(cleanup);

describe("StorageImage", () => {
  it("falls back once from the rendered variant to the stored image, then reports the failure", () => {
    const onError = vi.fn();
    const { rerender } = render(<StorageImage src={PUBLIC} render={{ width: "thumb" }} alt="Ada" onError={onError} />);
    const image = screen.getByRole("img", { name: "Ada" });
    expect(image).toHaveAttribute("src", RENDERED);
    expect(image).toHaveAttribute("data-img-src", "transform");

    fireEvent.error(image);
    expect(image).toHaveAttribute("src", PUBLIC);
    expect(image).toHaveAttribute("data-img-src", "raw");
    expect(onError).not.toHaveBeenCalled();
    fireEvent.error(image);
    expect(onError).toHaveBeenCalledTimes(1);

    const other = PUBLIC.replace("face", "other");
    rerender(<StorageImage src={other} render={{ width: "thumb" }} alt="Ada" onError={onError} />);
    expect(screen.getByRole("img", { name: "Ada" })).toHaveAttribute("data-img-src", "transform");
  });

  it("reports at once when there is no variant to fall back from, and renders nothing without a source", () => {
    const onError = vi.fn();
    const gif = PUBLIC.replace(".png", ".gif");
    const { container, rerender } = render(<StorageImage src={gif} render={{ width: "thumb" }} onError={onError} />);
    const image = container.querySelector("img") as HTMLImageElement;
    expect(image).toHaveAttribute("src", gif);
    expect(image).toHaveAttribute("alt", "");
    fireEvent.error(image);
    expect(onError).toHaveBeenCalledTimes(1);
    rerender(<StorageImage src="" render={{ width: "thumb" }} />);
    expect(container).toBeEmptyDOMElement();
  });
});
