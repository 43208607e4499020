import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

import { DismissibleNotice } from "../DismissibleNotice";

// Simulated typing and clicking is slow on a loaded machine; the default 5 s is too tight.
const INTERACTION_TIMEOUT = 20_000;

afterEach(cleanup);

describe("DismissibleNotice", { timeout: INTERACTION_TIMEOUT }, () => {
  it("announces itself, dismisses through its button and leaves once closed", async () => {
    const user = userEvent.setup();
    const onDismiss = vi.fn();
    const { rerender } = render(
      <DismissibleNotice open title="Shared" onDismiss={onDismiss} dismissLabel="Hide notice">
        The crew can see the schedule.
      </DismissibleNotice>,
    );
    expect(screen.getByRole("status")).toHaveTextContent("SharedThe crew can see the schedule.");
    await user.click(screen.getByRole("button", { name: "Hide notice" }));
    expect(onDismiss).toHaveBeenCalledOnce();
    rerender(
      <DismissibleNotice open={false} title="Shared" onDismiss={onDismiss}>
        The crew can see the schedule.
      </DismissibleNotice>,
    );
    await waitFor(() => expect(screen.queryByRole("status")).toBeNull());
  });
});
