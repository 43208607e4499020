import { describe, expect, it, vi } from "vitest";

import { deferred } from "@/test/deferred";
import { lazyLibrary } from "../lazyLibrary";

describe("lazyLibrary", () => {
  it("fetches nothing and drops work until started", async () => {
    const fetchLibrary = vi.fn(() => Promise.resolve({ hit: vi.fn() }));
    const library = lazyLibrary("demo", fetchLibrary);
    const work = vi.fn();
    library.use("early", work);
    await Promise.resolve();
    expect(fetchLibrary).not.toHaveBeenCalled();
    expect(work).not.toHaveBeenCalled();
    expect(library.loaded()).toBeNull();
  });

  it("runs work given while loading in order once it arrives, and later work at once", async () => {
    const arrival = deferred<{ calls: string[] }>();
    const fetchLibrary = vi.fn(() => arrival.promise);
    const library = lazyLibrary("demo", fetchLibrary);
    library.start();
    library.start();
    library.use("first", (lib) => lib.calls.push("first"));
    library.use("second", (lib) => lib.calls.push("second"));
    const ready = { calls: [] as string[] };
    arrival.resolve(ready);
    await vi.waitFor(() => expect(ready.calls).toEqual(["first", "second"]));
    library.use("third", (lib) => lib.calls.push("third"));
    expect(ready.calls).toEqual(["first", "second", "third"]);
    expect(library.loaded()).toBe(ready);
    expect(fetchLibrary).toHaveBeenCalledTimes(1);
  });

  it("logs a failing piece of work or a library that did not load, never throwing to the caller", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const working = lazyLibrary("demo", () => Promise.resolve({}));
    working.start();
    const boom = new Error("boom");
    working.use("explode", () => {
      throw boom;
    });
    await vi.waitFor(() => expect(warn).toHaveBeenCalledWith("[demo] explode failed", boom));

    const offline = new TypeError("Failed to fetch dynamically imported module");
    const missing = lazyLibrary("gone", () => Promise.reject(offline));
    missing.start();
    missing.use("capture", () => undefined);
    await vi.waitFor(() => expect(warn).toHaveBeenCalledWith("[gone] capture failed: the library did not load", offline));
    expect(missing.loaded()).toBeNull();
  });
});
