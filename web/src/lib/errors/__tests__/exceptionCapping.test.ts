import { expect, it } from "vitest";

import { ExceptionCap, isCanvasKitNoise, type ExceptionEntry, type OutgoingEvent } from "../exceptionCapping";

const exception = (value: string): OutgoingEvent & { properties: { $exception_list: ExceptionEntry[] } } => ({
  event: "$exception",
  properties: {
    $exception_list: [{ type: "Error", value, stacktrace: { frames: [{ filename: "a.js", lineno: 1, colno: 2, function: "f" }] } }],
  },
});

it("sends one exception three times, the third marked capped, until 200 others push it out", () => {
  const cap = new ExceptionCap();
  const sent = Array.from({ length: 5 }, () => cap.apply(exception("boom")));
  expect(sent.map((event) => event?.properties["$exception_repeat_index"] ?? null)).toEqual([1, 2, 3, null, null]);
  expect(sent[2]?.properties["$exception_reporting_capped"]).toBe(true);
  expect(sent[1]?.properties["$exception_reporting_capped"]).toBeUndefined();
  for (let i = 0; i < 200; i += 1) cap.apply(exception(`other ${i}`));
  expect(cap.apply(exception("boom"))?.properties["$exception_repeat_index"]).toBe(1);
});

it("passes other events unchanged", () => {
  const event = { event: "$pageview", properties: { a: 1 } };
  expect(new ExceptionCap().apply(event)).toBe(event);
});

it("drops only exceptions whose every entry comes from the canvas kit's CDN", () => {
  expect(isCanvasKitNoise(exception("fetch https://cdn.kit.example/a.png failed"), "cdn.kit.example")).toBe(true);
  const mixed = exception("fetch https://cdn.kit.example/a.png failed");
  mixed.properties.$exception_list.push({ type: "Error", value: "own bug", stacktrace: { frames: [] } });
  expect(isCanvasKitNoise(mixed, "cdn.kit.example")).toBe(false);
});
