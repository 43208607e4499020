import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { Button } from "../Button";

afterEach(cleanup);

// Rendering and typing take a few seconds on a busy machine.
const SLOW_UI_MS = 20_000;

describe("Button", { timeout: SLOW_UI_MS }, () => {
  it.each([
    ["disabled", { disabled: true }, "0.5"],
    ["loading", { loading: true }, "1"],
  ])("a %s button is inactive and ignores clicks", async (_name, props, opacity) => {
    const onClick = vi.fn();
    render(
      <Button {...props} onClick={onClick}>
        Save
      </Button>,
    );
    const button = screen.getByRole("button", { name: "Save" });
    await userEvent.click(button);
    expect(onClick).not.toHaveBeenCalled();
    expect(button).toBeDisabled();
    expect(button.style.opacity).toBe(opacity);
    expect(button.style.cursor).toBe("not-allowed");
  });

  it("shows only the spinner while loading, keeping its label for assistive technology", () => {
    render(
      <Button loading leadingIcon={<svg data-testid="lead" />}>
        Save
      </Button>,
    );
    const button = screen.getByRole("button", { name: "Save" });
    expect(button).toHaveAttribute("aria-busy", "true");
    expect(button.querySelector("[data-rk-spinner]")).toHaveStyle({ animation: "rk-btn-spin 600ms linear infinite" });
    expect(screen.queryByTestId("lead")).toBeNull();
  });

  it("announces the pressed prop and scales while held", async () => {
    render(<Button pressed>Bold</Button>);
    const button = screen.getByRole("button", { name: "Bold" });
    expect(button).toHaveAttribute("aria-pressed", "true");
    expect(button.style.transform).toBe("scale(0.97)");
  });

  it("installs the spinner keyframes once per document", () => {
    render(
      <>
        <Button loading>A</Button>
        <Button loading>B</Button>
      </>,
    );
    const styles = document.querySelectorAll("#rk-btn-spinner-keyframes");
    expect(styles).toHaveLength(1);
    expect(styles[0]?.textContent).toBe("@keyframes rk-btn-spin { to { transform: rotate(360deg); } }");
  });

  it("runs the caller's handlers and keeps the native type a button", async () => {
    const onMouseEnter = vi.fn();
    const onClick = vi.fn();
    render(
      <form onSubmit={() => {}}>
        <Button onMouseEnter={onMouseEnter} onClick={onClick}>
          Go
        </Button>
      </form>,
    );
    const button = screen.getByRole("button", { name: "Go" });
    await userEvent.click(button);
    expect(button).toHaveAttribute("type", "button");
    expect(onMouseEnter).toHaveBeenCalled();
    expect(onClick).toHaveBeenCalledTimes(1);
  });
});
