import { describe, expect, it, vi } from "vitest";

import { emitDocumentLifecycle, onDocumentLifecycle } from "../documentLifecycle";

describe("document lifecycle notices", () => {
  it("reaches every listener past a failing one, and none for an empty change or after removal", () => {
    const failing = vi.fn(() => {
      throw new Error("view gone");
    });
    const heard = vi.fn();
    const offFailing = onDocumentLifecycle(failing);
    const off = onDocumentLifecycle(heard);

    emitDocumentLifecycle({ type: "deleted", ids: [] });
    expect(heard).not.toHaveBeenCalled();

    emitDocumentLifecycle({ type: "moved", ids: ["d1"], projectId: "p1" });
    expect(heard).toHaveBeenCalledWith({ type: "moved", ids: ["d1"], projectId: "p1" });

    off();
    offFailing();
    emitDocumentLifecycle({ type: "deleted", ids: ["d2"] });
    expect(heard).toHaveBeenCalledTimes(1);
  });
});
