import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

import { Badge } from "../Badge/Badge";
import { Chip } from "../Chip/Chip";
import { StatusRing } from "../StatusRing/StatusRing";
import { TogglDot } from "../TogglDot/TogglDot";

// Simulated typing and clicking is slow on a loaded machine; the default 5 s is too tight.
const INTERACTION_TIMEOUT = 20_000;

afterEach(cleanup);

describe("StatusRing", { timeout: INTERACTION_TIMEOUT }, () => {
  it.each([
    ["completed", "Completed"],
    ["in-progress", "In progress"],
    ["not-started", "Not started"],
    ["", "Not started"],
    ["archived", "Not started"],
  ])("labels %j as %s", (status, label) => {
    render(<StatusRing status={status} />);
    expect(screen.getByRole("img", { name: label })).toBeInTheDocument();
  });

  it("prefers the caller's label", () => {
    render(<StatusRing status="completed" ariaLabel="Shot 4A done" />);
    expect(screen.getByRole("img", { name: "Shot 4A done" })).toBeInTheDocument();
  });

  it("draws half a ring from the top at size 16 with the thin stroke", () => {
    const { container } = render(<StatusRing status="in-progress" size={16} />);
    const arc = container.querySelector("[data-status-ring-arc]");
    const radius = (16 - 1.25) / 2;
    const circumference = 2 * Math.PI * radius;
    expect(arc).toHaveAttribute("stroke-width", "1.25");
    expect(arc).toHaveAttribute("r", String(radius));
    expect(arc).toHaveAttribute("stroke-dasharray", `${circumference / 2} ${circumference}`);
    expect(arc).toHaveAttribute("transform", "rotate(-90 8 8)");
  });

  it("is a button with a click handler, and a disabled one does not answer", async () => {
    const user = userEvent.setup();
    const onClick = vi.fn();
    const { rerender } = render(<StatusRing status="completed" onClick={onClick} />);
    await user.click(screen.getByRole("button", { name: "Completed" }));
    expect(onClick).toHaveBeenCalledOnce();
    rerender(<StatusRing status="completed" onClick={onClick} disabled />);
    await user.click(screen.getByRole("button", { name: "Completed" }));
    expect(onClick).toHaveBeenCalledOnce();
  });
});

describe("TogglDot", { timeout: INTERACTION_TIMEOUT }, () => {
  it.each([
    [true, "dot", "On"],
    [false, "dot", "Off"],
    [true, "radio", "On"],
    [false, "radio", "Off"],
  ] as const)("on=%s in the %s look is labelled %s", (on, variant, label) => {
    render(<TogglDot on={on} variant={variant} />);
    expect(screen.getByRole("img", { name: label })).toBeInTheDocument();
  });

  it("marks the radio's inner dot", () => {
    const { container } = render(<TogglDot on variant="radio" onClick={() => undefined} />);
    expect(container.querySelector("[data-toggl-dot-indicator]")).not.toBeNull();
    expect(screen.getByRole("button", { name: "On" })).toBeInTheDocument();
  });
});

describe("Chip", { timeout: INTERACTION_TIMEOUT }, () => {
  it("runs only onClose from the remove button, and onClick from the chip, Enter and Space", async () => {
    const user = userEvent.setup();
    const onClick = vi.fn();
    const onClose = vi.fn();
    render(
      <Chip onClick={onClick} onClose={onClose}>
        Night
      </Chip>,
    );
    await user.click(screen.getByRole("button", { name: "Remove" }));
    expect(onClose).toHaveBeenCalledOnce();
    expect(onClick).not.toHaveBeenCalled();
    const chip = screen.getByRole("button", { name: /Night/ });
    await user.click(chip);
    fireEvent.keyDown(chip, { key: "Enter" });
    fireEvent.keyDown(chip, { key: " " });
    expect(onClick).toHaveBeenCalledTimes(3);
  });

  it("ignores presses while disabled and leaves the tab order", async () => {
    const user = userEvent.setup();
    const onClick = vi.fn();
    const onClose = vi.fn();
    render(
      <Chip onClick={onClick} onClose={onClose} disabled>
        Day
      </Chip>,
    );
    const chip = screen.getByRole("button", { name: /Day/ });
    expect(chip).not.toHaveAttribute("tabindex");
    await user.click(chip);
    fireEvent.keyDown(chip, { key: "Enter" });
    expect(screen.getByRole("button", { name: "Remove" })).toBeDisabled();
    expect(onClick).not.toHaveBeenCalled();
  });
});

describe("Badge", { timeout: INTERACTION_TIMEOUT }, () => {
  it("is a 16 px disc with only a dot at the small size", () => {
    const { container } = render(<Badge dot tone="success" />);
    const badge = container.firstElementChild as HTMLElement;
    expect(badge.style.height).toBe("16px");
    expect(badge.style.minWidth).toBe("16px");
    expect(badge.style.padding).toBe("0px");
  });

  it.each([
    [{ tone: "success" } as const, "var(--text-success)"],
    [{ tone: "success", palette: "danger" } as const, "var(--text-destructive)"],
    [{} as const, "var(--text-sec)"],
    [{ tone: "scene-night", solid: true } as const, "var(--text-on-solid-dark)"],
    [{ tone: "accent", solid: true } as const, "var(--accent-text)"],
  ])("takes its text colour from %o", (props, colour) => {
    const { container } = render(<Badge {...props}>Label</Badge>);
    expect((container.firstElementChild as HTMLElement).style.color).toBe(colour);
  });
});
