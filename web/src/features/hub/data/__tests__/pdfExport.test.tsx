import { FunctionsHttpError } from "@supabase/supabase-js";
import { act, render, screen, waitFor } from "@testing-library/react";
import { Toaster, toast } from "sonner";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { deferred } from "@/test/deferred";
import { installFakeBridge, removeFakeBridge } from "@/test/fakeBridge";
import { installLayoutShims } from "@/test/viewport";
import type { GeneratePdfArgs } from "../../model/pdfRequest";
import { capturePdf } from "../pdfCapture";
import { capturePdfRequest, generatePdf } from "../pdfExport";

// The server function's answers, in call order, and what each call sent.
const backend = vi.hoisted(() => ({
  replies: [] as (() => Promise<{ data: unknown; error: unknown; response?: Response }>)[],
  calls: [] as { name: string; options: { body: { data: Record<string, unknown> }; headers: Record<string, string> } }[],
  events: [] as { event: string; properties?: Record<string, unknown> }[],
}));

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    functions: {
      invoke: (name: string, options: (typeof backend.calls)[number]["options"]) => {
        backend.calls.push({ name, options });
        const reply = backend.replies.shift();
        if (!reply) throw new Error("no reply queued");
        return reply();
      },
    },
  },
}));

vi.mock("@/lib/analytics/analytics", () => ({
  trackEvent: (event: string, properties?: Record<string, unknown>) => backend.events.push({ event, properties }),
}));

const pdfBlob = (text = "%PDF-1.7") => new Blob([text], { type: "application/pdf" });
const answerPdf = (text?: string) => async () => ({ data: pdfBlob(text), error: null });
const refusal = (status: number, body: unknown) => async () => {
  const response = Response.json(body, { status });
  return { data: null, error: new FunctionsHttpError(response), response };
};

const shotlist: GeneratePdfArgs = {
  templateType: "shotlist",
  data: { project: { name: "Été 2026 / Paris" }, shots: [{}, {}, {}] },
  orientation: "landscape",
  pageSize: "a4",
  projectId: "p1",
};

// Every file the browser was asked to download, by name.
let downloads: string[];

beforeEach(() => {
  vi.useFakeTimers({ shouldAdvanceTime: true });
  installLayoutShims();
  render(<Toaster />);
  backend.replies = [];
  backend.calls = [];
  backend.events = [];
  downloads = [];
  vi.spyOn(URL, "createObjectURL").mockReturnValue("blob:pdf");
  vi.spyOn(URL, "revokeObjectURL").mockImplementation(() => {});
  vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
    downloads.push(this.download);
  });
  vi.spyOn(console, "error").mockImplementation(() => {});
});

afterEach(() => {
  act(() => {
    toast.dismiss();
    vi.runAllTimers();
  });
  vi.useRealTimers();
  removeFakeBridge();
  vi.restoreAllMocks();
});

describe("generatePdf", () => {
  it("posts the request, saves the PDF under the project's name and says so", async () => {
    backend.replies.push(answerPdf());
    await expect(generatePdf(shotlist)).resolves.toEqual({ success: true });

    expect(backend.calls).toHaveLength(1);
    const call = backend.calls[0]!;
    expect(call.name).toBe("generate-pdf");
    expect(call.options.headers).toEqual({ Accept: "application/pdf" });
    expect(call.options.body).toMatchObject({ templateType: "shotlist", orientation: "landscape", pageSize: "a4", projectId: "p1" });
    expect(typeof call.options.body.data.exportTimeZone).toBe("string");
    expect(downloads).toEqual(["Été-2026-Paris-shotlist.pdf"]);
    expect(await screen.findByText("PDF exported")).toBeInTheDocument();
    expect(backend.events).toEqual([
      {
        event: "export_completed",
        properties: { template_type: "shotlist", export_format: "pdf", asset_count: 3, project_id: "p1", mode: "download" },
      },
    ]);
  });

  it("shows its progress while the PDF is rendered", async () => {
    const answer = deferred<{ data: unknown; error: unknown }>();
    backend.replies.push(() => answer.promise);
    const running = generatePdf(shotlist);
    expect(await screen.findByText("Generating PDF…")).toBeInTheDocument();
    answer.resolve({ data: pdfBlob(), error: null });
    await running;
    expect(await screen.findByText("PDF exported")).toBeInTheDocument();
    expect(screen.queryByText("Generating PDF…")).not.toBeInTheDocument();
  });

  it.each([
    ["the server's error text", refusal(400, { error: 'unknown templateType "moodboard"' }), 'unknown templateType "moodboard"'],
    [
      "an expired session",
      refusal(401, { error: "Invalid JWT: token has expired" }),
      "Your session has expired. Please refresh the page and try again.",
    ],
    [
      "a JSON blob in a normal reply",
      async () => ({ data: new Blob(['{"error":"render timed out"}'], { type: "application/json" }), error: null }),
      "render timed out",
    ],
    ["an empty reply", async () => ({ data: null, error: null }), "No response received from PDF generator"],
    ["a reply that is no PDF", async () => ({ data: { pages: 2 }, error: null }), "Unexpected response format from PDF generator"],
  ])("fails with %s and saves nothing", async (_case, reply, message) => {
    backend.replies.push(reply);
    await expect(generatePdf(shotlist)).resolves.toEqual({ success: false });
    expect(await screen.findByText(message)).toBeInTheDocument();
    expect(downloads).toEqual([]);
    expect(screen.queryByText("PDF exported")).not.toBeInTheDocument();
    expect(backend.events).toEqual([]);
  });

  it("does not claim an export the user cancelled in the save dialog", async () => {
    const bridge = installFakeBridge({ "plugin:dialog|save": () => Promise.resolve(null) });
    backend.replies.push(answerPdf());
    await expect(generatePdf(shotlist)).resolves.toEqual({ success: false, cancelled: true });
    expect(bridge.callsOf("plugin:dialog|save")).toEqual([expect.objectContaining({ defaultPath: "Été-2026-Paris-shotlist.pdf" })]);
    expect(bridge.callsOf("plugin:fs|write_file")).toEqual([]);
    await waitFor(() => expect(screen.queryByText("Generating PDF…")).not.toBeInTheDocument());
    expect(screen.queryByText("PDF exported")).not.toBeInTheDocument();
    expect(backend.events).toEqual([]);
  });

  it("reports a failed desktop write after the save's own error", async () => {
    installFakeBridge({
      "plugin:dialog|save": () => Promise.resolve("/etc/a.pdf"),
      "plugin:fs|write_file": () => Promise.reject(new Error("forbidden path: /etc/a.pdf")),
    });
    backend.replies.push(answerPdf());
    await expect(generatePdf(shotlist)).resolves.toEqual({ success: false });
    expect(await screen.findByText("Failed to save file")).toBeInTheDocument();
    expect(await screen.findByText("forbidden path: /etc/a.pdf")).toBeInTheDocument();
    expect(screen.queryByText("PDF exported")).not.toBeInTheDocument();
  });
});

describe("capturing PDFs", () => {
  it("hands the PDF to the capture quietly instead of saving it", async () => {
    backend.replies.push(answerPdf("%PDF captured"));
    const blob = await capturePdfRequest(shotlist);
    expect(await blob?.text()).toBe("%PDF captured");
    expect(downloads).toEqual([]);
    expect(screen.queryByText(/Generating PDF|PDF exported/)).not.toBeInTheDocument();
    expect(backend.events.map((e) => e.properties?.mode)).toEqual(["capture"]);
  });

  it("gives null, quietly, when the captured export fails", async () => {
    backend.replies.push(refusal(500, { error: "render failed" }));
    await expect(capturePdfRequest(shotlist)).resolves.toBeNull();
    await act(async () => {
      vi.advanceTimersByTime(500);
    });
    expect(screen.queryByText("render failed")).not.toBeInTheDocument();
  });

  it("saves an unrelated export started while a capture runs, and keeps only its own", async () => {
    const captured = deferred<{ data: unknown; error: unknown }>();
    backend.replies.push(() => captured.promise, answerPdf("%PDF unrelated"));
    const capture = capturePdf((own) => generatePdf({ ...shotlist, capture: own }));
    const unrelated = generatePdf({ ...shotlist, data: { project: { name: "Other" } } });
    await expect(unrelated).resolves.toEqual({ success: true });
    expect(downloads).toEqual(["Other-shotlist.pdf"]);

    captured.resolve({ data: pdfBlob("%PDF own"), error: null });
    expect(await (await capture)?.text()).toBe("%PDF own");
    expect(downloads).toEqual(["Other-shotlist.pdf"]);
  });

  it("refuses a second capture at once and lets the first finish", async () => {
    const first = deferred<{ data: unknown; error: unknown }>();
    backend.replies.push(() => first.promise);
    const running = capturePdfRequest(shotlist);
    const second = vi.fn(async () => undefined);
    await expect(capturePdf(second)).rejects.toThrow("capturePdf: a PDF capture is already in progress");
    expect(second).not.toHaveBeenCalled();
    first.resolve({ data: pdfBlob("%PDF first"), error: null });
    expect(await (await running)?.text()).toBe("%PDF first");
    // Once it is over, a new capture may start.
    backend.replies.push(answerPdf());
    await expect(capturePdfRequest(shotlist)).resolves.toBeInstanceOf(Blob);
  });

  it("drops a PDF that arrives after its task ended and frees the capture when the task throws", async () => {
    const late = deferred<{ data: unknown; error: unknown }>();
    backend.replies.push(() => late.promise);
    let straggler: Promise<unknown> = Promise.resolve();
    await expect(
      capturePdf(async (own) => {
        straggler = generatePdf({ ...shotlist, capture: own });
      }),
    ).resolves.toBeNull();
    late.resolve({ data: pdfBlob(), error: null });
    await straggler;
    expect(downloads).toEqual([]);

    await expect(capturePdf(async () => Promise.reject(new Error("loader broke")))).rejects.toThrow("loader broke");
    backend.replies.push(answerPdf());
    await expect(capturePdfRequest(shotlist)).resolves.toBeInstanceOf(Blob);
  });
});
