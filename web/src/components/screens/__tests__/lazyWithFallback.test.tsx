import { cleanup, render, screen } from "@testing-library/react";
import { Suspense } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { importWithRetry } from "@/lib/updates/importWithRetry";
import { lazyWithFallback } from "../lazyWithFallback";

afterEach(cleanup);

const chunkError = () => new TypeError("Failed to fetch dynamically imported module");

describe("importWithRetry", () => {
  it("tries again after a failed module load and resolves with the module", async () => {
    const load = vi.fn().mockRejectedValueOnce(chunkError()).mockRejectedValueOnce(chunkError()).mockResolvedValue("module");
    await expect(importWithRetry(load, { delayMs: 1 })).resolves.toBe("module");
    expect(load).toHaveBeenCalledTimes(3);
  });

  it("throws the last load failure after retries + 1 attempts", async () => {
    const load = vi.fn().mockRejectedValue(chunkError());
    await expect(importWithRetry(load, { retries: 1, delayMs: 1 })).rejects.toThrow("dynamically imported module");
    expect(load).toHaveBeenCalledTimes(2);
  });

  it("throws any other error at once", async () => {
    const load = vi.fn().mockRejectedValue(new SyntaxError("Unexpected token"));
    await expect(importWithRetry(load, { delayMs: 1 })).rejects.toThrow("Unexpected token");
    expect(load).toHaveBeenCalledTimes(1);
  });
});

describe("lazyWithFallback", () => {
  it("shows the fallback when the module cannot load and loads again on the next mount", async () => {
    const Loaded = ({ who }: { who: string }) => <p>Hello {who}</p>;
    const load = vi.fn().mockRejectedValueOnce(chunkError()).mockRejectedValueOnce(chunkError()).mockResolvedValue({ default: Loaded });
    const Lazy = lazyWithFallback<{ who: string }>(load, () => <p>Could not load</p>, { retries: 1, delayMs: 1 });
    const tree = (
      <Suspense fallback={null}>
        <Lazy who="crew" />
      </Suspense>
    );
    const first = render(tree);
    expect(await screen.findByText("Could not load")).toBeInTheDocument();
    first.unmount();
    render(tree);
    expect(await screen.findByText("Hello crew")).toBeInTheDocument();
    expect(load).toHaveBeenCalledTimes(3);
  });
});
