import type { CaptureResult } from "posthog-js";
import { expect, it } from "vitest";

import { beforeSend } from "../analytics";

it("redacts tokens in the addresses an event carries", () => {
  const event = {
    uuid: "u1",
    event: "$pageview",
    properties: {
      $current_url: "https://app.reelmark.example/invite/inv1teTok?code=4f1c2b9a",
      $pathname: "/live/feedTok77",
      $referrer: "https://app.reelmark.example/project/7",
      count: 3,
    },
    $set_once: { $initial_current_url: "https://app.reelmark.example/invite/inv1teTok" },
  } as CaptureResult;
  const sent = beforeSend(event);
  expect(JSON.stringify(sent)).not.toMatch(/inv1teTok|4f1c2b9a|feedTok77/);
  expect(sent?.properties["$referrer"]).toBe("https://app.reelmark.example/project/7");
  expect(sent?.properties["count"]).toBe(3);
});
