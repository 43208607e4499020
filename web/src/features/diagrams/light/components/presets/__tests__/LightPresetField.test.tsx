import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { LightPreset } from "../../../model/lightPresets";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

// The user's presets as the backend would hold them; writes answer from this list.
const saved = vi.hoisted(() => ({
  presets: [] as LightPreset[],
  createPreset: vi.fn(),
  updatePreset: vi.fn(),
  deletePreset: vi.fn(),
}));
vi.mock("../../../data/useLightPresets", () => ({ useLightPresets: () => saved }));

const { createShapeId, EditorContext } = await import("tldraw");
const { diagramTestEditor } = await import("../../../../components/__tests__/diagramTestEditor");
const { LightPresetField } = await import("../LightPresetField");
const { popoverBusyAtom, resetPopoverState } = await import("../../popoverState");
const { PresetNameTakenError } = await import("../../../data/lightPresetRequests");

const KEY: LightPreset = {
  id: "key",
  name: "Key",
  fixture: "tungsten",
  attachment: "barndoors",
  gobo: "none",
  support: "lightstand",
  beamMode: "cct",
  beamHex: "#FFC894",
  beamCct: 3200,
  beamDuv: 0,
  beamHue: 0,
  beamSat: 0,
  beamIntensity: 0.6,
  beamAngleDeg: 30,
};

// A light on a fresh plan with the field mounted for it, re-rendered as the light changes.
function field(props: Record<string, unknown> = {}) {
  const editor = diagramTestEditor();
  const id = createShapeId();
  editor.createShape({ id, type: "dg-light", x: 0, y: 0, props } as never);
  const light = (shown: string = id) => editor.getShape(shown as never) as never;
  const marks = vi.spyOn(editor, "markHistoryStoppingPoint");
  const view = render(
    <EditorContext.Provider value={editor}>
      <LightPresetField light={light()} />
    </EditorContext.Provider>,
  );
  const rerender = (shown: string = id) =>
    view.rerender(
      <EditorContext.Provider value={editor}>
        <LightPresetField light={light(shown)} />
      </EditorContext.Provider>,
    );
  const input = screen.getByRole("combobox", { name: "Name" }) as HTMLInputElement;
  const props_ = () => (editor.getShape(id as never) as unknown as { props: Record<string, unknown> }).props;
  return { editor, input, marks, props: props_, rerender };
}

const typeName = (input: HTMLInputElement, text: string) => {
  fireEvent.focus(input);
  fireEvent.change(input, { target: { value: text } });
};
const press = (input: HTMLInputElement, key: string) => fireEvent.keyDown(input, { key });

describe("LightPresetField", () => {
  beforeEach(() => {
    resetPopoverState();
    saved.presets = [KEY];
    saved.createPreset.mockReset();
    saved.updatePreset.mockReset();
    saved.deletePreset.mockReset();
  });

  it("applies a preset typed in another case and marks the step", () => {
    const { input, marks, props } = field();
    typeName(input, " key");
    press(input, "Enter");
    expect(props()).toMatchObject({ presetId: "key", presetName: "Key", fixture: "tungsten", attachment: "barndoors", beamIntensity: 0.6 });
    expect(marks).toHaveBeenCalledWith("apply light preset");
    expect(input.value).toBe("Key");
    expect(screen.queryByTestId("dg-light-preset-list")).toBeNull();
  });

  it("saves a new name from the light's set-up, then applies it", async () => {
    const created = { ...KEY, id: "kxz", name: "kxz", fixture: "led" as const };
    saved.createPreset.mockResolvedValue(created);
    const { input, props } = field({ beamIntensity: 0.4 });
    typeName(input, "kxz");
    press(input, "Enter");
    expect(input.getAttribute("aria-busy")).toBe("true");
    expect(saved.createPreset).toHaveBeenCalledWith({
      name: "kxz",
      fields: expect.objectContaining({ fixture: "led", beamIntensity: 0.4 }),
    });
    await waitFor(() => expect(props()).toMatchObject({ presetId: "kxz", presetName: "kxz" }));
    expect(input.getAttribute("aria-busy")).toBe("false");
  });

  it("applies a save to the light it was started from when another light is shown by then", async () => {
    let finish: (preset: LightPreset) => void = () => undefined;
    saved.createPreset.mockReturnValue(new Promise<LightPreset>((resolve) => (finish = resolve)));
    const { editor, input, props, rerender } = field();
    const other = createShapeId();
    editor.createShape({ id: other, type: "dg-light", x: 500, y: 0, props: { presetId: "x", presetName: "Rim" } } as never);
    typeName(input, "kxz");
    press(input, "Enter");
    rerender(other);
    expect(input.value).toBe("Rim");
    await act(async () => finish({ ...KEY, id: "kxz", name: "kxz" }));
    expect(props().presetName).toBe("kxz");
    expect(input.value).toBe("Rim");
    expect((editor.getShape(other as never) as unknown as { props: { presetName: string } }).props.presetName).toBe("Rim");
  });

  it("keeps the typed name and the light when the name is taken", async () => {
    saved.createPreset.mockRejectedValue(new PresetNameTakenError("kxz"));
    const { input, props } = field();
    typeName(input, "kxz");
    press(input, "Enter");
    await waitFor(() => expect(input.getAttribute("aria-busy")).toBe("false"));
    expect(input.value).toBe("kxz");
    expect(props().presetName).toBeNull();
  });

  it("offers a near preset and takes it", () => {
    const { input, props } = field();
    typeName(input, "kye");
    press(input, "Enter");
    expect(screen.getByRole("listbox", { name: "Did you mean" })).toBeTruthy();
    expect(screen.getByTestId("dg-light-preset-offer-use").textContent).toBe("Use Key");
    expect(screen.getByTestId("dg-light-preset-offer-create").textContent).toBe("Create kye");
    expect(document.activeElement).toBe(input);
    press(input, "Enter");
    expect(props().presetName).toBe("Key");
  });

  it("clears the preset when the name is emptied and the field is left", () => {
    const { input, marks, props } = field({ presetId: "key", presetName: "Key" });
    typeName(input, "");
    fireEvent.blur(input);
    expect(props()).toMatchObject({ presetId: null, presetName: null });
    expect(marks).toHaveBeenCalledWith("clear light preset");
  });

  it("shows a name changed elsewhere while the field is not focused", () => {
    const { editor, input, rerender } = field({ presetId: "key", presetName: "Key" });
    act(() => editor.updateShape({ id: editor.getCurrentPageShapes()[0]!.id, type: "dg-light", props: { presetName: "Rim" } } as never));
    rerender();
    expect(input.value).toBe("Rim");
  });

  it("keeps its keys from the canvas", () => {
    const heard = vi.fn();
    document.addEventListener("keydown", heard);
    const { input } = field();
    press(input, "Delete");
    press(input, "ArrowDown");
    document.removeEventListener("keydown", heard);
    expect(heard).not.toHaveBeenCalled();
  });

  it("holds the popover open while the edit dialog is, and gives the focus back", async () => {
    const { input } = field();
    fireEvent.focus(input);
    press(input, "ArrowDown");
    fireEvent.click(screen.getByRole("button", { name: "Edit Key" }));
    expect(await screen.findByRole("dialog", { name: "Edit Key" })).toBeTruthy();
    expect(popoverBusyAtom.get()).toBe(1);
    fireEvent.click(screen.getByRole("button", { name: "Cancel" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(popoverBusyAtom.get()).toBe(0);
    await waitFor(() => expect(document.activeElement).toBe(input));
  });

  it("saves an edited preset after checking it, and can copy the light's set-up", async () => {
    saved.updatePreset.mockImplementation(async ({ id, name, fields }) => ({ id, name, ...fields }));
    const { input, props } = field({ beamIntensity: 0.25 });
    fireEvent.focus(input);
    press(input, "ArrowDown");
    fireEvent.click(screen.getByRole("button", { name: "Edit Key" }));
    const name = await screen.findByRole("textbox", { name: "Name" });
    fireEvent.change(name, { target: { value: "  " } });
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(screen.getByRole("alert").textContent).toBe("A preset needs a name");
    expect(saved.updatePreset).not.toHaveBeenCalled();
    fireEvent.change(name, { target: { value: "Soft key" } });
    fireEvent.click(screen.getByRole("button", { name: "Take from this light" }));
    expect((screen.getByRole("combobox", { name: "Fixture kind" }) as HTMLSelectElement).value).toBe("led");
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(saved.updatePreset).toHaveBeenCalledWith({
      id: "key",
      name: "Soft key",
      fields: expect.objectContaining({ fixture: "led", attachment: "none", beamIntensity: 0.25 }),
    });
    expect(props().presetName).toBeNull();
  });

  it("deletes a preset only once the backend has, and stays open when it fails", async () => {
    saved.deletePreset.mockRejectedValueOnce(new Error("offline")).mockResolvedValueOnce(undefined);
    const { input } = field();
    fireEvent.focus(input);
    press(input, "ArrowDown");
    fireEvent.click(screen.getByRole("button", { name: "Delete Key" }));
    const dialog = await screen.findByRole("alertdialog", { name: "Delete the preset Key?" });
    expect(popoverBusyAtom.get()).toBe(1);
    fireEvent.click(screen.getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(saved.deletePreset).toHaveBeenCalledTimes(1));
    expect(dialog.isConnected).toBe(true);
    await waitFor(() => expect((screen.getByRole("button", { name: "Delete" }) as HTMLButtonElement).disabled).toBe(false));
    fireEvent.click(screen.getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(screen.queryByRole("alertdialog")).toBeNull());
    expect(saved.deletePreset).toHaveBeenLastCalledWith("key");
    expect(popoverBusyAtom.get()).toBe(0);
  });
});
