import { describe, expect, it } from "vitest";
import { DURATION_BASE_S, EASE_STANDARD_CSS, TRANSITION_BASE, TRANSITION_INTERACTIVE } from "../motion";

describe("motion tokens", () => {
  it("derive every form from the one duration and curve", () => {
    expect(DURATION_BASE_S).toBe(0.2);
    expect(EASE_STANDARD_CSS).toBe("cubic-bezier(0.4, 0, 0.2, 1)");
    expect(TRANSITION_BASE).toBe("200ms cubic-bezier(0.4, 0, 0.2, 1)");
    expect(TRANSITION_INTERACTIVE).toBe(
      ["background-color", "color", "border-color", "transform", "box-shadow", "opacity"]
        .map((property) => `${property} 200ms cubic-bezier(0.4, 0, 0.2, 1)`)
        .join(", "),
    );
  });
});
