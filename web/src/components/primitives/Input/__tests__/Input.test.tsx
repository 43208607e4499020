import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { Input } from "../Input";
import { Textarea } from "../Textarea";

afterEach(cleanup);

// Rendering and typing take a few seconds on a busy machine.
const SLOW_UI_MS = 20_000;

describe("Input", { timeout: SLOW_UI_MS }, () => {
  it("labels its input with a generated id and announces an error", () => {
    render(<Input label="Scene name" state="error" helperText="Required." />);
    const input = screen.getByLabelText("Scene name");
    expect(input.id).toMatch(/^rk-input-/);
    expect(input).toHaveAttribute("aria-invalid", "true");
    expect(screen.getByRole("alert")).toHaveTextContent("Required.");
  });

  it.each([
    [{}, "text"],
    [{ search: true }, "search"],
    [{ search: true, type: "email" }, "email"],
  ])("with %j has type %s", (props, type) => {
    render(<Input aria-label="Field" {...props} />);
    expect(screen.getByRole(type === "search" ? "searchbox" : "textbox", { name: "Field" })).toHaveAttribute("type", type);
  });

  it("keeps the caller's focus handler and id", async () => {
    const onFocus = vi.fn();
    render(<Input id="title" label="Title" onFocus={onFocus} />);
    await userEvent.click(screen.getByLabelText("Title"));
    expect(onFocus).toHaveBeenCalled();
    expect(screen.getByLabelText("Title").id).toBe("title");
  });

  it("reserves the helper row without text so the layout does not jump", () => {
    const { container } = render(<Textarea label="Notes" reserveHelper />);
    expect(screen.getByLabelText("Notes").id).toMatch(/^rk-textarea-/);
    expect(container.firstElementChild?.childElementCount).toBe(3);
  });
});
