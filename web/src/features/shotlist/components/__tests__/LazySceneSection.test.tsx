import { act, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { LazySceneSection } from "../LazySceneSection";

afterEach(() => vi.unstubAllGlobals());

describe("a scene section drawn on approach", () => {
  it("holds its place at its expected height until it comes near the view, then stays drawn", async () => {
    let report: (near: boolean) => void = () => undefined;
    vi.stubGlobal(
      "IntersectionObserver",
      class {
        constructor(callback: IntersectionObserverCallback) {
          report = (near) => callback([{ isIntersecting: near } as IntersectionObserverEntry], this as unknown as IntersectionObserver);
        }
        observe() {}
        disconnect() {}
      },
    );
    const { container } = render(
      <LazySceneSection eager={false} height={320}>
        <p>Scene 40</p>
      </LazySceneSection>,
    );
    expect(screen.queryByText("Scene 40")).toBeNull();
    expect((container.firstChild as HTMLElement).style.height).toBe("320px");
    await act(async () => report(false));
    expect(screen.queryByText("Scene 40")).toBeNull();
    await act(async () => report(true));
    expect(screen.getByText("Scene 40")).toBeInTheDocument();
  });

  it("draws an eager section at once", () => {
    render(
      <LazySceneSection eager height={320}>
        <p>Scene 1</p>
      </LazySceneSection>,
    );
    expect(screen.getByText("Scene 1")).toBeInTheDocument();
  });
});
