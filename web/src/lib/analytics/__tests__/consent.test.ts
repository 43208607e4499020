import { expect, it } from "vitest";

import { isAnalyticsAllowedByCookies } from "../consent";

it.each([
  ["no consent cookie", "", false],
  ["other cookies only", "theme=dark; ph_x=1", false],
  ["analytics granted", "reelmark_consent_v1=analytics", true],
  ["analytics granted twice over", "reelmark_consent_v1=analytics.analytics", true],
  ["URI-encoded and padded", "reelmark_consent_v1=%20analytics%20", true],
  ["essential only", "reelmark_consent_v1=essential", false],
  ["essential wins over a second analytics cookie", "reelmark_consent_v1=analytics; reelmark_consent_v1=essential", false],
  ["an unknown joint value grants nothing", "reelmark_consent_v1=essential.analytics", false],
  ["an unknown value beside a grant is ignored", "reelmark_consent_v1=essential.analytics; reelmark_consent_v1=analytics", true],
  ["undecodable text kept as it is", "reelmark_consent_v1=%E0%A4%A", false],
  ["a similar cookie name", "reelmark_consent_v10=analytics", false],
])("%s: %s", (_name, cookies, allowed) => {
  expect(isAnalyticsAllowedByCookies(cookies)).toBe(allowed);
});
