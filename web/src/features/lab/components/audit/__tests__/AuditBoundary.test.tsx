import { render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { AuditBoundary } from "../AuditBoundary";
import { sourceCount } from "../SectionFrame";

function Broken(): never {
  throw new Error('no registered icon "nope"');
}

describe("AuditBoundary", () => {
  it("shows a warning card with the reason and source in place of a child that throws", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    vi.spyOn(console, "error").mockImplementation(() => {});
    render(
      <>
        <AuditBoundary label="nope" src="lib/icons">
          <Broken />
        </AuditBoundary>
        <AuditBoundary>
          <Broken />
        </AuditBoundary>
        <AuditBoundary label="fine">
          <span>still here</span>
        </AuditBoundary>
      </>,
    );
    const notes = screen.getAllByRole("note");
    expect(notes[0]).toHaveTextContent('nopeFailed to render: no registered icon "nope"lib/icons');
    expect(notes[1]).toHaveTextContent("Unknown component");
    expect(screen.getByText("still here")).toBeInTheDocument();
    expect(warn.mock.calls.filter(([tag]) => tag === "[LabAudit] Component render error:")).toHaveLength(2);
  });
});

describe("sourceCount", () => {
  it.each([
    [1, "1 source"],
    [2, "2 sources"],
  ])("%i reads %s", (count, text) => {
    expect(sourceCount(count)).toBe(text);
  });
});
