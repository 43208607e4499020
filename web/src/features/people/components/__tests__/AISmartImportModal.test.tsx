import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

import { AISmartImportModal } from "../smartImport/AISmartImportModal";

const service = vi.hoisted(() => ({ calls: [] as [string, string, string][], answer: {} as Record<string, unknown> }));

vi.mock("../../data/smartImport", () => ({
  requestSmartImport: async (mode: string, content: string, contentType: string) => {
    service.calls.push([mode, content, contentType]);
    return service.answer;
  },
}));

afterEach(() => {
  cleanup();
  service.calls = [];
});

// Rendering and typing take a few seconds on a busy machine.
describe("the smart import dialog", { timeout: 20_000 }, () => {
  it("sends a PDF as a data URL of type image", async () => {
    service.answer = { contacts: [{ full_name: "Ana" }] };
    render(<AISmartImportModal open onOpenChange={() => {}} mode="contacts" />);
    await userEvent.click(screen.getByRole("tab", { name: "Upload file" }));
    await userEvent.upload(screen.getByTestId("smart-import-file"), new File(["%PDF-1.4"], "call-sheet.pdf", { type: "application/pdf" }));
    await screen.findByText("call-sheet.pdf");
    await userEvent.click(screen.getByRole("button", { name: "Extract with AI" }));
    await screen.findByText("1 item extracted, review and confirm");
    expect(service.calls).toEqual([["contacts", expect.stringMatching(/^data:application\/pdf;base64,/), "image"]]);
  });

  it("disables the confirm button once every row is dropped, and hands on what is left", async () => {
    service.answer = {
      items: [
        { name: "Tripod", category: "camera", quantity: 2 },
        { name: "C-Stand", category: "grip", quantity: 4 },
      ],
    };
    const onImportGear = vi.fn();
    const onOpenChange = vi.fn();
    render(<AISmartImportModal open onOpenChange={onOpenChange} mode="gear" onImportGear={onImportGear} />);
    await userEvent.type(screen.getByLabelText("Content to import"), "2x Tripod");
    await userEvent.click(screen.getByRole("button", { name: "Extract with AI" }));
    await screen.findByText(/^Package: AI Import /);
    await userEvent.click(screen.getByRole("button", { name: "Remove Tripod" }));
    await userEvent.click(screen.getByRole("button", { name: "Create package with 1 item" }));
    expect(onImportGear).toHaveBeenCalledWith({
      package_name: expect.stringMatching(/^AI Import /),
      items: [{ name: "C-Stand", category: "grip", quantity: 4 }],
    });
    expect(onOpenChange).toHaveBeenCalledWith(false);

    // Confirming started the dialog over: the text is gone.
    expect(screen.getByLabelText("Content to import")).toHaveValue("");
    await userEvent.type(screen.getByLabelText("Content to import"), "2x Tripod");
    await userEvent.click(screen.getByRole("button", { name: "Extract with AI" }));
    await userEvent.click(await screen.findByRole("button", { name: "Remove Tripod" }));
    await userEvent.click(screen.getByRole("button", { name: "Remove C-Stand" }));
    await waitFor(() => expect(screen.getByRole("button", { name: "Create package with 0 items" })).toBeDisabled());
  });
});
