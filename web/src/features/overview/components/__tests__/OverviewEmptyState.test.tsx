import { render, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import { OverviewEmptyState } from "../OverviewEmptyState";

const VIEWER_HINT = "Widgets appear here once an editor of this project adds them.";

describe("an overview without widgets", () => {
  it.each([
    ["a viewer on a wide window", false, false, false, VIEWER_HINT],
    ["a viewer on a phone", true, false, false, VIEWER_HINT],
    ["an editor on a wide window", false, false, true, "Customize your dashboard by adding widgets from the dock below."],
    ["an editor customising on a wide window", false, true, true, "Select a preset or add widgets from the dock below."],
    ["an editor on a phone", true, false, true, "Tap Customize, then Add widget to build your dashboard."],
    ["an editor customising on a phone", true, true, true, "Tap Add widget below to start."],
  ])("tells %s what to do", (_who, isMobile, isEditMode, canCustomise, hint) => {
    render(<OverviewEmptyState isMobile={isMobile} isEditMode={isEditMode} canCustomise={canCustomise} />);
    expect(screen.getByRole("heading", { name: "No widgets yet" })).toBeInTheDocument();
    expect(screen.getByText(hint)).toBeInTheDocument();
  });
});
