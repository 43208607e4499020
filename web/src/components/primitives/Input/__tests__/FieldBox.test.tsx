import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { FieldBox, fieldBoxStyle } from "../FieldBox";

afterEach(cleanup);

const RING = "0 0 0 2px color-mix(in srgb, var(--color-teal-8) 50%, transparent)";
const HOVER_LINE = "inset 0 0 0 1px var(--border)";

describe("fieldBoxStyle", () => {
  it("draws the state's border and ring, the hover line only in the default state", () => {
    expect(fieldBoxStyle({ focused: false, hovered: false })).toMatchObject({
      background: "var(--bg-elevated)",
      border: "1px solid var(--border-sub)",
      borderRadius: "var(--radius-md)",
      boxShadow: "var(--shadow-elevated)",
      opacity: 1,
    });
    expect(fieldBoxStyle({ focused: false, hovered: true }).boxShadow).toBe(HOVER_LINE);
    expect(fieldBoxStyle({ state: "error", focused: false, hovered: true }).boxShadow).toBe("var(--shadow-elevated)");
    expect(fieldBoxStyle({ state: "error", focused: true, hovered: false })).toMatchObject({
      border: "1px solid var(--danger)",
      boxShadow: "0 0 0 2px color-mix(in srgb, var(--danger) 50%, transparent)",
    });
  });

  it("dims and fills a disabled box unless told to leave the dimming to its parts", () => {
    expect(fieldBoxStyle({ disabled: true, focused: false, hovered: true })).toMatchObject({
      background: "var(--bg-hover)",
      boxShadow: "var(--shadow-elevated)",
      opacity: 0.6,
    });
    expect(fieldBoxStyle({ disabled: true, dimWhenDisabled: false, focused: false, hovered: false })).not.toHaveProperty("opacity");
    expect(fieldBoxStyle({ hoverLine: false, focused: false, hovered: true }).boxShadow).toBe("var(--shadow-elevated)");
  });
});

describe("FieldBox", () => {
  it("shows the focus ring while focus is inside and the hover line while hovered", () => {
    render(
      <FieldBox data-testid="box">
        <input aria-label="Title" />
      </FieldBox>,
    );
    const box = screen.getByTestId("box");
    fireEvent.mouseEnter(box);
    expect(box.style.boxShadow).toBe(HOVER_LINE);
    fireEvent.focus(screen.getByLabelText("Title"));
    expect(box.style.boxShadow).toBe(RING);
    fireEvent.blur(screen.getByLabelText("Title"));
    fireEvent.mouseLeave(box);
    expect(box.style.boxShadow).toBe("var(--shadow-elevated)");
  });

  it("draws the look on its only child with asChild, the child's style last", () => {
    render(
      <FieldBox asChild state="warning">
        <textarea aria-label="Notes" style={{ borderRadius: 4 }} />
      </FieldBox>,
    );
    const notes = screen.getByLabelText("Notes");
    expect(notes.style.border).toBe("1px solid var(--warning)");
    expect(notes.style.borderRadius).toBe("4px");
    fireEvent.focus(notes);
    expect(notes.style.boxShadow).toBe("0 0 0 2px color-mix(in srgb, var(--warning) 50%, transparent)");
  });

  it("follows only its focused flag without focus tracking", () => {
    const { rerender } = render(
      <FieldBox data-testid="box" trackFocus={false} focused={false}>
        <input aria-label="Search" />
      </FieldBox>,
    );
    fireEvent.focus(screen.getByLabelText("Search"));
    expect(screen.getByTestId("box").style.boxShadow).toBe("var(--shadow-elevated)");
    rerender(
      <FieldBox data-testid="box" trackFocus={false} focused>
        <input aria-label="Search" />
      </FieldBox>,
    );
    expect(screen.getByTestId("box").style.boxShadow).toBe(RING);
  });
});
