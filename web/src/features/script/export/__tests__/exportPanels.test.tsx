import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useEffect, useState } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { ShareActionsProvider, useShareActions } from "@/features/collaboration/share/shareActions";
import type { ExportOptions } from "@/features/hub/model/exportPrefs";
import { installLayoutShims } from "@/test/viewport";
import { fountainToScreenplay } from "../../model/fountainReader";
import { DEFAULT_EXPORT_CHOICES } from "../exportChoices";
import { ScriptExportDialog } from "../ScriptExportDialog";
import { useScriptExportRegistration } from "../useScriptExportRegistration";

const document = fountainToScreenplay("INT. ATTIC - DAY\n\nDust.");

function Editor() {
  useScriptExportRegistration({ getDocument: () => document, titlePage: null });
  return null;
}

// The Export panel's part that the page's registration fills: its filters on the panel's options
// and its export button.
function Panel() {
  const { actions } = useShareActions();
  const [options, setOptions] = useState<ExportOptions>({});
  useEffect(() => setOptions(actions.defaultExportOptions ?? {}), [actions.defaultExportOptions]);
  return (
    <>
      <output aria-label="registered">{actions.exportLabel ?? "none"}</output>
      {actions.renderExportFilters?.({ options, setOption: (key, value) => setOptions((current) => ({ ...current, [key]: value })) })}
      <button type="button" onClick={() => void actions.exportPdfInline?.(options)}>
        Export
      </button>
    </>
  );
}

let downloads: { name: string; text: Promise<string> }[];

beforeEach(() => {
  installLayoutShims();
  downloads = [];
  let last: Blob | null = null;
  vi.spyOn(URL, "createObjectURL").mockImplementation((blob) => {
    last = blob as Blob;
    return "blob:1";
  });
  vi.spyOn(URL, "revokeObjectURL").mockImplementation(() => {});
  vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
    downloads.push({ name: this.download, text: last!.text() });
  });
});

afterEach(() => vi.restoreAllMocks());

describe("the editor's export in the top bar", () => {
  it("offers the formats in the panel, exports the document in the chosen one and goes with the editor", async () => {
    const { rerender } = render(
      <ShareActionsProvider>
        <Editor />
        <Panel />
      </ShareActionsProvider>,
    );
    expect(screen.getByLabelText("registered")).toHaveTextContent("Export PDF");
    for (const label of ["Include title page", "Scene numbers", "Continued dialogue"]) {
      expect(screen.getByRole("switch", { name: label })).toBeChecked();
    }
    expect(screen.getByPlaceholderText("e.g. CONFIDENTIAL")).toBeInTheDocument();

    await userEvent.click(screen.getByRole("combobox", { name: "Export format" }));
    const formats = within(screen.getByRole("listbox"));
    expect(formats.getAllByRole("option").map((option) => option.textContent)).toEqual([
      "PDF",
      "Fountain (.fountain)",
      "Final Draft (.fdx)",
      "Outline (.txt)",
    ]);
    await userEvent.click(formats.getByRole("option", { name: "Fountain (.fountain)" }));
    expect(screen.queryByRole("switch", { name: "Scene numbers" })).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Export" }));
    await waitFor(() => expect(downloads.map((file) => file.name)).toEqual(["script.fountain"]));
    expect(await downloads[0]!.text).toBe("INT. ATTIC - DAY\n\nDust.");

    rerender(
      <ShareActionsProvider>
        <Panel />
      </ShareActionsProvider>,
    );
    expect(screen.getByLabelText("registered")).toHaveTextContent("none");
  });
});

describe("ScriptExportDialog", () => {
  it("shows the formats, scopes and PDF options and hands the choices over", async () => {
    const onExport = vi.fn();
    const onOpenChange = vi.fn();
    render(
      <ScriptExportDialog
        open
        onOpenChange={onOpenChange}
        scriptText={"INT. A - DAY\n\nJOHN (V.O.)\nHi.\n\nJOHN\nBye."}
        onExport={onExport}
      />,
    );
    const dialog = screen.getByRole("dialog", { name: "Export Script" });
    expect(
      within(dialog)
        .getAllByRole("tab")
        .map((tab) => tab.textContent),
    ).toEqual(["PDF", "Fountain", "FDX", "Outline"]);
    expect(
      within(dialog)
        .getAllByRole("button", { pressed: false })
        .map((chip) => chip.textContent),
    ).toEqual(["Character sides", "Selected text"]);
    for (const id of ["export-toggle-include-title-page", "export-toggle-scene-numbers", "export-toggle-continued-dialogue"]) {
      expect(dialog.querySelector(`#${id}`)).not.toBeNull();
    }

    await userEvent.click(within(dialog).getByRole("button", { name: "Character sides" }));
    await userEvent.click(within(dialog).getByRole("combobox", { name: "Character" }));
    expect(screen.getAllByRole("option").map((option) => option.textContent)).toEqual(["JOHN"]);
    await userEvent.click(screen.getByRole("option", { name: "JOHN" }));
    await userEvent.click(within(dialog).getByRole("tab", { name: "FDX" }));
    expect(dialog).toHaveTextContent("Exports a Final Draft (.fdx) XML file.");
    await userEvent.click(within(dialog).getByRole("button", { name: "Export" }));
    expect(onExport).toHaveBeenCalledWith({ ...DEFAULT_EXPORT_CHOICES, tab: "fdx", scope: "character-sides", selectedCharacter: "JOHN" });
    expect(onOpenChange).toHaveBeenCalledWith(false);
  });
});
