import { afterEach, describe, expect, it, vi } from "vitest";

import { installFakeBridge, removeFakeBridge } from "@/test/fakeBridge";
import { projectSnapshotKey, readProjectSnapshot, writeProjectSnapshot } from "../projectSnapshots";
import { serveFakeFiles } from "@/test/fakeFiles";

afterEach(() => {
  removeFakeBridge();
  vi.restoreAllMocks();
});

const snapshot = { savedAt: 1_700_000_000_000, data: { projectId: "p1", queries: [{ queryKey: ["scenes", "p1"], data: [{ id: "s1" }] }] } };

it.each([
  ["8f14e45f-ceea-467f-a0e6-0e7a2b3c4d5e", "project-8f14e45f-ceea-467f-a0e6-0e7a2b3c4d5e"],
  ["a/b", "project-a_b"],
  ["../../etc", "project-______etc"],
  ["x y.z\\w", "project-x_y_z_w"],
])("the snapshot of project %s is named %s", (id, key) => {
  expect(projectSnapshotKey(id)).toBe(key);
});

describe("writeProjectSnapshot", () => {
  it("creates the folder, then writes the whole snapshot as JSON", async () => {
    const bridge = installFakeBridge();
    const files = serveFakeFiles(bridge);
    await writeProjectSnapshot("project-p1", snapshot);
    expect(bridge.invoke.mock.calls.map(([command, args]) => [command, args?.path])).toEqual([
      ["plugin:fs|mkdir", "snapshots"],
      ["plugin:fs|write_text_file", "snapshots/project-p1.json"],
    ]);
    expect(bridge.callsOf("plugin:fs|mkdir")).toEqual([{ path: "snapshots", options: { recursive: true } }]);
    expect(JSON.parse(files.get("snapshots/project-p1.json") ?? "")).toEqual(snapshot);
  });

  it("swallows a refused write", async () => {
    installFakeBridge({ "plugin:fs|write_text_file": () => Promise.reject("forbidden path: /x") });
    vi.spyOn(console, "warn").mockImplementation(() => {});
    await expect(writeProjectSnapshot("project-p1", snapshot)).resolves.toBeUndefined();
  });
});

describe("readProjectSnapshot", () => {
  it("reads back what was written", async () => {
    serveFakeFiles(installFakeBridge());
    await writeProjectSnapshot("project-p1", snapshot);
    expect(await readProjectSnapshot("project-p1")).toEqual(snapshot);
  });

  it.each([
    ["does not parse", '{"savedAt": 1, '],
    ["has a text for its time", JSON.stringify({ ...snapshot, savedAt: "1700000000000" })],
    ["has no time", JSON.stringify({ data: snapshot.data })],
    ["is not an object", "[1, 2]"],
  ])("gives null for a file that %s", async (_case, text) => {
    serveFakeFiles(installFakeBridge(), new Map([["snapshots/project-p1.json", text]]));
    expect(await readProjectSnapshot("project-p1")).toBeNull();
  });

  it("keeps only the entries that can seed a query", async () => {
    const queries = [{ queryKey: ["scenes", "p1"], data: [] }, { queryKey: "scenes", data: 1 }, { queryKey: ["x", "p1"] }, null];
    const text = JSON.stringify({ savedAt: 5, data: { projectId: "p1", queries } });
    serveFakeFiles(installFakeBridge(), new Map([["snapshots/project-p1.json", text]]));
    expect(await readProjectSnapshot("project-p1")).toEqual({
      savedAt: 5,
      data: { projectId: "p1", queries: [{ queryKey: ["scenes", "p1"], data: [] }] },
    });
  });

  it("gives null without reading when there is no file, and when reading fails", async () => {
    const bridge = installFakeBridge();
    serveFakeFiles(bridge);
    expect(await readProjectSnapshot("project-p1")).toBeNull();
    expect(bridge.callsOf("plugin:fs|read_text_file")).toEqual([]);

    installFakeBridge({ "plugin:fs|exists": () => Promise.reject("forbidden path: /x") });
    vi.spyOn(console, "warn").mockImplementation(() => {});
    expect(await readProjectSnapshot("project-p1")).toBeNull();
  });

  it("does nothing outside the desktop shell", async () => {
    expect(await readProjectSnapshot("project-p1")).toBeNull();
    await expect(writeProjectSnapshot("project-p1", snapshot)).resolves.toBeUndefined();
  });
});
