import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, Route, Routes } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { DependentEmptyState } from "../DependentEmptyState";

// Simulated typing and clicking is slow on a loaded machine; the default 5 s is too tight.
const INTERACTION_TIMEOUT = 20_000;

afterEach(cleanup);

const renderState = (props: { onNavigate?: () => void; actionHidden?: boolean }) =>
  render(
    <MemoryRouter initialEntries={["/project/p1/callsheets"]}>
      <Routes>
        <Route
          path="/project/p1/callsheets"
          element={
            <DependentEmptyState
              title="There is no crew to call."
              helper="Add the first crew member on the project's People page."
              actionLabel="Add crew"
              to="/project/p1/people"
              {...props}
            />
          }
        />
        <Route path="/project/p1/people" element={<p>People page</p>} />
      </Routes>
    </MemoryRouter>,
  );

describe("DependentEmptyState", { timeout: INTERACTION_TIMEOUT }, () => {
  it("tells the caller, then goes to the page where the missing records are made", async () => {
    const user = userEvent.setup();
    const onNavigate = vi.fn(() => expect(screen.queryByText("People page")).toBeNull());
    renderState({ onNavigate });
    expect(screen.getByText("There is no crew to call.")).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Add crew" }));
    expect(onNavigate).toHaveBeenCalledOnce();
    expect(screen.getByText("People page")).toBeInTheDocument();
  });

  it("offers no action when it is hidden", () => {
    renderState({ actionHidden: true });
    expect(screen.queryByRole("button")).toBeNull();
  });
});
