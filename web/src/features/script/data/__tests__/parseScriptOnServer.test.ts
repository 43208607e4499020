import { beforeEach, describe, expect, it, vi } from "vitest";

const backend = vi.hoisted(() => ({ invoke: vi.fn(), rpc: vi.fn() }));
vi.mock("@/lib/backend/supabase", () => ({ supabase: { functions: { invoke: backend.invoke }, rpc: backend.rpc } }));

import { ScriptImportError } from "../../model/scriptImportError";
import { parseScriptOnServer } from "../parseScriptOnServer";

const request = { projectId: "p1", content: "INT. HOUSE - DAY", scriptId: "s1", savedText: null };

describe("parseScriptOnServer", () => {
  beforeEach(() => {
    backend.invoke.mockReset();
    backend.rpc.mockReset().mockResolvedValue({ error: null });
  });

  it("sends the request body and gives back the stats", async () => {
    backend.invoke.mockResolvedValue({ data: { stats: { scene_count: 1, block_count: 1 } }, error: null });
    await expect(parseScriptOnServer(request)).resolves.toEqual({ scene_count: 1, block_count: 1 });
    expect(backend.invoke).toHaveBeenCalledWith("parse-script", {
      body: { project_id: "p1", content: "INT. HOUSE - DAY", format: "fountain", script_id: "s1" },
    });
  });

  it.each([
    ["the server's words", "The server could not read this PDF.", "The server could not read this PDF."],
    ["the default sentence", undefined, "PDF parsing didn't yield any text on the server."],
  ])("an unread PDF is the pdf_no_text failure with %s", async (_, message, shown) => {
    backend.invoke.mockResolvedValue({ data: { status: "pdf_unsupported", message }, error: null });
    const failure = await parseScriptOnServer(request).catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(ScriptImportError);
    expect(failure).toMatchObject({ code: "pdf_no_text", userMessage: shown });
  });

  it("keeps a different saved text as a version first, and a failed version stops the parse", async () => {
    backend.rpc.mockResolvedValue({ error: { message: "permission denied" } });
    await expect(parseScriptOnServer({ ...request, savedText: "EXT. ROAD - NIGHT" })).rejects.toThrow("permission denied");
    expect(backend.rpc).toHaveBeenCalledWith("take_script_snapshot", { p_script_id: "s1", p_name: "Before import", p_origin: "import" });
    expect(backend.invoke).not.toHaveBeenCalled();
  });
});
