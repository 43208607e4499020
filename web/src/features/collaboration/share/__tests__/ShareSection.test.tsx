import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { installLayoutShims, resizeWindow } from "@/test/viewport";
import { ShareSection } from "../components/ShareSection";

beforeEach(() => installLayoutShims());

describe("ShareSection", () => {
  it.each([
    ["a phone-width window without a say", 639, undefined, false],
    ["a wider window without a say", 640, undefined, true],
    ["a phone-width window told to open", 375, true, true],
    ["a wide window told to stay closed", 1280, false, false],
  ])("starts right on %s", (_case, width, defaultOpen, open) => {
    resizeWindow(width);
    render(
      <ShareSection header="Scenes" defaultOpen={defaultOpen}>
        <p>Scene list</p>
      </ShareSection>,
    );
    expect(screen.getByRole("button", { name: "Scenes" })).toHaveAttribute("aria-expanded", String(open));
    expect(screen.queryByText("Scene list") !== null).toBe(open);
  });

  it("opens when the width cannot be tested, and the header toggles it", async () => {
    vi.stubGlobal("matchMedia", undefined);
    const user = userEvent.setup();
    render(
      <ShareSection header="Scenes">
        <p>Scene list</p>
      </ShareSection>,
    );
    expect(screen.getByText("Scene list")).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Scenes" }));
    expect(screen.queryByText("Scene list")).not.toBeInTheDocument();
  });
});
