import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { createRef } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { FilePicker, type FilePickerHandle } from "../FilePicker";

afterEach(cleanup);

// Rendering and uploading take a few seconds on a busy machine.
const SLOW_UI_MS = 20_000;

const png = () => new File(["png"], "cover.png", { type: "image/png" });

describe("FilePicker", { timeout: SLOW_UI_MS }, () => {
  it("hands on the same file each time it is picked", async () => {
    const onPick = vi.fn();
    render(<FilePicker accept="image/*" onPick={onPick} data-testid="picker" />);
    const input = screen.getByTestId("picker");
    const file = png();
    await userEvent.upload(input, file);
    expect(input).toHaveValue("");
    await userEvent.upload(input, file);
    expect(onPick).toHaveBeenCalledTimes(2);
    expect(onPick).toHaveBeenNthCalledWith(1, [file]);
    expect(onPick).toHaveBeenNthCalledWith(2, [file]);
  });

  it("passes its accept list to the input and keeps it hidden", () => {
    render(<FilePicker accept=".fountain,.fdx,.pdf,.txt" onPick={() => {}} data-testid="picker" />);
    const input = screen.getByTestId("picker");
    expect(input).toHaveAttribute("type", "file");
    expect(input).toHaveAttribute("accept", ".fountain,.fdx,.pdf,.txt");
    expect(input).not.toBeVisible();
  });

  it("ignores files outside its accept list", async () => {
    const onPick = vi.fn();
    render(<FilePicker accept="image/*" onPick={onPick} data-testid="picker" />);
    await userEvent.upload(screen.getByTestId("picker"), new File(["text"], "notes.txt", { type: "text/plain" }));
    expect(onPick).not.toHaveBeenCalled();
  });

  it("hands on every file when several may be picked", async () => {
    const onPick = vi.fn();
    render(<FilePicker multiple onPick={onPick} data-testid="picker" />);
    const files = [png(), new File(["b"], "b.png", { type: "image/png" })];
    await userEvent.upload(screen.getByTestId("picker"), files);
    expect(onPick).toHaveBeenCalledWith(files);
  });

  it("opens the chooser through its handle", () => {
    const picker = createRef<FilePickerHandle>();
    render(<FilePicker ref={picker} onPick={() => {}} data-testid="picker" />);
    const click = vi.spyOn(screen.getByTestId("picker"), "click");
    picker.current?.open();
    expect(click).toHaveBeenCalledTimes(1);
  });

  it("stays reachable by its label when focusable", () => {
    render(
      <label>
        Photo
        <FilePicker focusable accept="image/*" aria-label="Change photo" onPick={() => {}} />
      </label>,
    );
    const input = screen.getByLabelText("Change photo");
    expect(input).not.toHaveAttribute("hidden");
    expect(input).toHaveAttribute("accept", "image/*");
  });
});
