import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { projectRecallRows, savedAddressRows, type RecallItem } from "../../model/recallRows";
import { RecallPopover, type RecallPopoverProps } from "../RecallPopover";

const item = (ownership: string, created_at: string): RecallItem => ({ ownership, owner_address: null, created_at });
const projectRows = projectRecallRows(
  [item("North Rentals", "1"), item("north rentals", "2"), item("North Rentals", "3")],
  "owner",
  new Set(),
);
const savedRows = savedAddressRows(
  ["1 A St", "2 B St", "3 C St", "4 D St"].map((address, index) => ({ id: `a${index}`, address, last_used_at: "2026-01-01" })),
  new Map(),
);

function show(props: Partial<RecallPopoverProps>) {
  const handlers = { onChoose: vi.fn(), onForget: vi.fn(), onDismiss: vi.fn() };
  render(
    <RecallPopover
      open
      loading={false}
      projectRows={[]}
      personalRows={[]}
      query=""
      loadingLabel="Loading saved owners"
      emptyBody="Owners you add are saved to your account and offered on every project."
      confirmPrompt="Remove from your saved owners?"
      itemNounPlural="owners"
      itemNounSingular="owner"
      width="owner"
      {...handlers}
      {...props}
    />,
  );
  return handlers;
}

describe("RecallPopover", () => {
  it("asks before hiding a project owner, naming how many items keep it", () => {
    const { onDismiss } = show({ projectRows });
    fireEvent.click(screen.getByRole("button", { name: "Hide North Rentals from this project's suggestions" }));
    expect(screen.getByText("Hide from this project's suggestions? 3 items keep this owner.")).toBeTruthy();
    const confirm = screen.getByRole("button", { name: "Confirm hiding North Rentals" });
    expect(document.activeElement).toBe(confirm);
    fireEvent.click(confirm);
    expect(onDismiss).toHaveBeenCalledWith(expect.objectContaining({ value: "North Rentals" }));
  });

  it("lists three saved rows until more are asked for", () => {
    show({
      personalRows: savedRows,
      itemNounPlural: "addresses",
      itemNounSingular: "address",
      confirmPrompt: "Remove from your saved addresses?",
    });
    expect(screen.getAllByRole("button", { name: /^Remove .* from your saved addresses$/ })).toHaveLength(3);
    fireEvent.click(screen.getByRole("button", { name: "1 more" }));
    expect(screen.getAllByRole("button", { name: /^Remove .* from your saved addresses$/ })).toHaveLength(4);
    fireEvent.click(screen.getByRole("button", { name: "Remove 4 D St from your saved addresses" }));
    expect(screen.getByText("Remove from your saved addresses?")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Show fewer" })).toBeTruthy();
  });

  it.each([
    [{ loading: true }, "Loading saved owners"],
    [{}, "Nothing saved yet"],
  ])("with %j says %j", (props, text) => {
    show(props);
    expect(screen.getByText(text)).toBeTruthy();
  });

  it("is hidden when rows exist but none matches", () => {
    const { container } = render(
      <RecallPopover
        open
        loading={false}
        projectRows={projectRows}
        personalRows={[]}
        query="zzz"
        loadingLabel=""
        emptyBody=""
        confirmPrompt=""
        itemNounPlural="owners"
        itemNounSingular="owner"
        width="owner"
        onChoose={vi.fn()}
        onForget={vi.fn()}
        onDismiss={vi.fn()}
      />,
    );
    expect(container.innerHTML).toBe("");
  });
});
