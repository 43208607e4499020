import { render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { PersonalisationTab } from "../PersonalisationTab";

// The cards read the account's settings; only the tab's heading is looked at here.
vi.mock("../PreferencesCard", () => ({ PreferencesCard: () => null }));
vi.mock("../DefaultViewsCard", () => ({ DefaultViewsCard: () => null }));

describe("PersonalisationTab", () => {
  it("names the sidebar's customise item as the user menu labels it", () => {
    render(<PersonalisationTab />);
    expect(screen.getByText("To reorder or hide sidebar items, use Customize sidebar in the user menu.")).toBeInTheDocument();
  });
});
