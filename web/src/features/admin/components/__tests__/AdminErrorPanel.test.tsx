import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";

import { AdminActionError } from "../../model/adminActionError";
import { AdminErrorPanel } from "../AdminErrorPanel";

describe("AdminErrorPanel", () => {
  it.each([
    [new AdminActionError("no", 403), "You're not signed in as an admin", /doesn't have admin access/],
    [new AdminActionError("no", 401), "You're not signed in as an admin", /may have expired/],
    [new AdminActionError("boom", 500), "Couldn't load this data", /reaching the admin service/],
    [new Error("offline"), "Couldn't load this data", /reaching the admin service/],
  ])("explains %o", (error, heading, text) => {
    render(<AdminErrorPanel error={error} onRetry={() => {}} />);
    expect(screen.getByRole("heading", { name: heading })).toBeInTheDocument();
    expect(screen.getByText(text)).toBeInTheDocument();
  });

  it("retries on request and not while a retry runs", async () => {
    const onRetry = vi.fn();
    const { rerender } = render(<AdminErrorPanel error={new Error("x")} onRetry={onRetry} />);
    await userEvent.click(screen.getByRole("button", { name: "Retry" }));
    expect(onRetry).toHaveBeenCalledTimes(1);
    rerender(<AdminErrorPanel error={new Error("x")} onRetry={onRetry} isRetrying />);
    expect(screen.getByRole("button", { name: "Retry" })).toBeDisabled();
  });
});
