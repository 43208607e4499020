import { afterEach, describe, expect, it, vi } from "vitest";

import { supabase } from "../../backend/supabase";
import { suspendWrites } from "../../offline/writeSuspension";
import { PRESET_PROJECT_ID } from "../presetProject";
import { storeProjectPreset } from "../projectPreset";

// The page's own backend client, with the network replaced by a recorder.
function recordRequests(answer: unknown) {
  const requests: { method: string; url: string; body: unknown }[] = [];
  vi.stubGlobal(
    "fetch",
    vi.fn(async (input: RequestInfo | URL, init?: RequestInit) => {
      requests.push({ method: init?.method ?? "GET", url: String(input), body: init?.body ? JSON.parse(String(init.body)) : null });
      return new Response(JSON.stringify(answer), { status: 200, headers: { "content-type": "application/json" } });
    }),
  );
  return requests;
}

const release: (() => void)[] = [];
afterEach(() => {
  release.splice(0).forEach((done) => done());
  vi.unstubAllGlobals();
});

describe("storeProjectPreset", () => {
  // A preset arranged in the sandbox may carry the sandbox project's id (its overview blocks do).
  const preset = { overviewBlocks: [{ id: "sandbox-shot-completion-0", project_id: PRESET_PROJECT_ID, type: "shot-completion" }] };

  it("reaches the backend while the sandbox's writes are suspended, which other writes naming it do not", async () => {
    release.push(suspendWrites(PRESET_PROJECT_ID));
    const requests = recordRequests([{ id: "user-1" }]);
    await supabase.from("layout_blocks").insert(preset.overviewBlocks);
    expect(requests).toEqual([]);
    await storeProjectPreset("user-1", preset);
    expect(requests).toHaveLength(1);
    expect(requests[0]).toMatchObject({ method: "PATCH", body: { project_preset: preset } });
    expect(new URL(requests[0]!.url).pathname).toBe("/rest/v1/profiles");
    expect(new URL(requests[0]!.url).searchParams.get("id")).toBe("eq.user-1");
  });

  it("fails when no row took the preset, rather than reporting it saved", async () => {
    recordRequests([]);
    await expect(storeProjectPreset("user-1", preset)).rejects.toThrow("Could not save preset");
  });
});
