import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

import { Card } from "../index";

function ExpandableCard(props: {
  onExpandedChange?: (expanded: boolean) => void;
  expanded?: boolean;
  onClick?: (event: React.MouseEvent) => void;
  onInner?: () => void;
}) {
  const { onInner, ...card } = props;
  return (
    <Card expandable aria-label="Scene 12" {...card}>
      <Card.Title>Scene 12</Card.Title>
      <button type="button" onClick={onInner}>
        Open script
      </button>
      <Card.Actions>
        <span>Action area</span>
      </Card.Actions>
      <Card.Expandable expandMode="instant">Details of scene 12</Card.Expandable>
      <Card.CollapsedOnly>Summary</Card.CollapsedOnly>
    </Card>
  );
}

// Simulated typing and clicking is slow on a loaded machine; the default 5 s is too tight.
const INTERACTION_TIMEOUT = 20_000;

afterEach(cleanup);

describe("Card", { timeout: INTERACTION_TIMEOUT }, () => {
  it.each([
    [{ as: "a", href: "/project/1" } as const, "link"],
    [{ href: "/project/1" } as const, "link"],
    [{ as: "button" } as const, "button"],
    [{ expandable: true } as const, "button"],
  ])("renders %o with the %s role", (props, role) => {
    render(
      <Card aria-label="Project card" {...props}>
        Content
      </Card>,
    );
    expect(screen.getByRole(role, { name: "Project card" })).toBeInTheDocument();
  });

  it("is a plain block without a click, link or expansion", () => {
    render(<Card aria-label="Plain">Content</Card>);
    expect(screen.queryByRole("button")).toBeNull();
    expect(screen.queryByRole("link")).toBeNull();
  });

  it("toggles on its empty area but not from controls inside it", async () => {
    const user = userEvent.setup();
    const onInner = vi.fn();
    render(<ExpandableCard onInner={onInner} />);
    const card = screen.getByRole("button", { name: "Scene 12" });
    expect(card).toHaveAttribute("aria-expanded", "false");
    expect(screen.getByText("Summary")).toBeInTheDocument();

    await user.click(screen.getByRole("button", { name: "Open script" }));
    expect(onInner).toHaveBeenCalledOnce();
    expect(card).toHaveAttribute("aria-expanded", "false");
    await user.click(screen.getByText("Action area"));
    expect(card).toHaveAttribute("aria-expanded", "false");

    await user.click(screen.getByText("Scene 12", { selector: "div" }));
    expect(card).toHaveAttribute("aria-expanded", "true");
    expect(card).toHaveAttribute("data-expanded", "true");
    expect(screen.getByText("Details of scene 12")).toBeInTheDocument();
    expect(screen.queryByText("Summary")).toBeNull();
    await user.click(screen.getByText("Details of scene 12"));
    expect(card).toHaveAttribute("aria-expanded", "true");
  });

  it("does not toggle when the caller's click handler prevents the default", async () => {
    const user = userEvent.setup();
    const onExpandedChange = vi.fn();
    render(<ExpandableCard onClick={(event) => event.preventDefault()} onExpandedChange={onExpandedChange} />);
    await user.click(screen.getByText("Scene 12", { selector: "div" }));
    expect(onExpandedChange).not.toHaveBeenCalled();
    expect(screen.getByRole("button", { name: "Scene 12" })).toHaveAttribute("aria-expanded", "false");
  });

  it("toggles with Enter and Space, and reports without changing when controlled", () => {
    const onExpandedChange = vi.fn();
    const { rerender } = render(<ExpandableCard expanded={false} onExpandedChange={onExpandedChange} />);
    const card = screen.getByRole("button", { name: "Scene 12" });
    fireEvent.keyDown(card, { key: "Enter" });
    fireEvent.keyDown(card, { key: " " });
    expect(onExpandedChange.mock.calls).toEqual([[true], [true]]);
    expect(card).toHaveAttribute("aria-expanded", "false");
    rerender(<ExpandableCard expanded onExpandedChange={onExpandedChange} />);
    fireEvent.keyDown(card, { key: "Enter" });
    expect(onExpandedChange).toHaveBeenLastCalledWith(false);
  });

  it("keeps a thumbnail's own click from reaching the card", async () => {
    const user = userEvent.setup();
    const onCard = vi.fn();
    const onThumb = vi.fn();
    render(
      <Card onClick={onCard} aria-label="Shot">
        <Card.Thumb onClick={onThumb}>Frame</Card.Thumb>
      </Card>,
    );
    await user.click(screen.getByText("Frame"));
    expect(onThumb).toHaveBeenCalledOnce();
    expect(onCard).not.toHaveBeenCalled();
  });

  it("draws the selected border and ring over hover and focus looks", () => {
    render(
      <Card selected onClick={() => undefined} aria-label="Chosen">
        Content
      </Card>,
    );
    const card = screen.getByText("Content");
    fireEvent.mouseEnter(card);
    expect(card.style.border).toContain("var(--accent)");
    expect(card.style.boxShadow).toBe("0 0 0 2px var(--accent)");
  });

  it("puts the drag handle under its own label", () => {
    render(
      <Card>
        <Card.DragHandle />
      </Card>,
    );
    expect(screen.getByRole("button", { name: "Drag to reorder" })).toHaveAttribute("data-card-interactive", "true");
  });
});
