import { expect, test } from "vitest";

import { runSerialPerKey } from "../serialPerKey";

test("tasks of one key run in order even after a failure; other keys do not wait", async () => {
  const log: string[] = [];
  let release!: () => void;
  const gate = new Promise<void>((resolve) => (release = resolve));
  const first = runSerialPerKey("a", async () => {
    await gate;
    log.push("a1");
    throw new Error("boom");
  });
  const second = runSerialPerKey("a", async () => {
    log.push("a2");
    return 2;
  });
  const other = runSerialPerKey("b", async () => {
    log.push("b1");
    return 1;
  });
  await other;
  expect(log).toEqual(["b1"]);
  release();
  await expect(first).rejects.toThrow("boom");
  await expect(second).resolves.toBe(2);
  expect(log).toEqual(["b1", "a1", "a2"]);
});
