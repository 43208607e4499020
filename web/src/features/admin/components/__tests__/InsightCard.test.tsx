import { render, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import { AdminInsightError } from "../../model/insights";
import { InsightCard } from "../InsightCard";
import { StaleNotice } from "../StaleNotice";

describe("InsightCard", () => {
  it.each([
    ["a non-insight error", new Error("socket hang up"), "Could not reach PostHog", true],
    ["not_configured", new AdminInsightError("no key", "not_configured", 503), "PostHog not connected yet", false],
    ["forbidden", new AdminInsightError("no", "forbidden", 403), "Not an admin account", true],
  ])("shows %s with its heading, offering Retry: %s", (_, error, heading, retry) => {
    render(
      <InsightCard title="Sources" error={error}>
        <p>figures</p>
      </InsightCard>,
    );
    expect(screen.getByText(heading)).toBeInTheDocument();
    expect(screen.queryByText("figures")).not.toBeInTheDocument();
    expect(Boolean(screen.queryByRole("button", { name: "Retry" }))).toBe(retry);
  });

  it.each([
    [{ loading: true }, null],
    [{ hasData: false }, "Not loaded"],
    [{ isEmpty: true }, "No data in this range yet."],
    [{}, "figures"],
  ])("with %o shows %s", (state, text) => {
    const { container } = render(
      <InsightCard title="Sources" {...state}>
        <p>figures</p>
      </InsightCard>,
    );
    if (text) expect(screen.getByText(text)).toBeInTheDocument();
    else expect(container.querySelectorAll(".animate-pulse")).toHaveLength(4);
  });
});

describe("StaleNotice", () => {
  it.each([
    ["rate_limited", "PostHog is rate limiting"],
    ["nonsense", "PostHog was unreachable"],
    [undefined, "PostHog was unreachable"],
  ])("names the reason %s as %s", (reason, heading) => {
    render(<StaleNotice reason={reason} />);
    expect(screen.getByText(new RegExp(heading))).toBeInTheDocument();
  });
});
