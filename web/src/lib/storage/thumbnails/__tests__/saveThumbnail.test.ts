import { describe, expect, it } from "vitest";

import { createThumbnailSaver } from "../saveThumbnail";

// One document row and one bucket in memory; swaps are compare-and-set like the backend's update.
function world(initial: string | null) {
  const row = { thumb_path: initial };
  const objects = new Set<string>(initial ? [initial] : []);
  let n = 0;
  const save = createThumbnailSaver({
    readThumbPath: async () => row.thumb_path,
    upload: async (projectId, documentId, blob) => {
      if (blob.size === 0) return null;
      const path = `project/${projectId}/documents/${documentId}/uploads/thumb-${++n}.png`;
      objects.add(path);
      return path;
    },
    swapThumbPath: async (_id, from, to) => {
      if (row.thumb_path !== from) return false;
      row.thumb_path = to;
      return true;
    },
    remove: async (path) => objects.delete(path),
    refreshUrl: async () => undefined,
  });
  return { row, objects, save };
}
const image = new Blob(["png"], { type: "image/png" });

describe("saving a document thumbnail", () => {
  it("replaces the old thumbnail and deletes it", async () => {
    const { row, objects, save } = world("project/p/documents/d/uploads/thumb-old.png");
    const path = await save("p", "d", image);
    expect(row.thumb_path).toBe(path);
    expect([...objects]).toEqual([path]);
  });

  it("stores nothing for a blank image and keeps the previous thumbnail", async () => {
    const { row, objects, save } = world("project/p/documents/d/uploads/thumb-old.png");
    expect(await save("p", "d", new Blob([]))).toBeNull();
    expect(row.thumb_path).toBe("project/p/documents/d/uploads/thumb-old.png");
    expect(objects.size).toBe(1);
  });

  it("lets one of two racing writers win; the other removes its own upload", async () => {
    const { row, objects, save } = world(null);
    const results = await Promise.all([save("p", "d", image), save("p", "d", image)]);
    const winners = results.filter((r) => r !== null);
    expect(winners).toEqual([row.thumb_path]);
    expect([...objects]).toEqual(winners);
  });

  it("never deletes an old path that lies outside the document's own folder", async () => {
    const foreign = "project/other/documents/x/uploads/contract.pdf";
    const { objects, save } = world(foreign);
    const path = await save("p", "d", image);
    expect([...objects].sort()).toEqual([foreign, path].sort());
  });
});
