import { afterEach, describe, expect, it } from "vitest";

import { CONSENT_RETURN_KEY, peekConsentReturn, rememberConsentReturn } from "../../data/consentReturn";
import { resolvePostSignInPath } from "../../data/postSignInPath";
import { isInAppPath } from "../returnPath";

afterEach(() => sessionStorage.clear());

describe("return paths", () => {
  it.each<[unknown, boolean]>([
    ["/project/7?tab=a", true],
    ["/project/7/shotlist?view=cards#s3", true],
    ["/", true],
    ["//evil.example/x", false],
    ["/\\evil.example", false],
    ["/\t/evil.example", false],
    ["/\n/evil.example", false],
    ["https://evil.example/", false],
    ["javascript:alert(1)", false],
    ["project/7", false],
    ["", false],
    [undefined, false],
    [42, false],
  ])("%j is an in-app path: %s", (value, expected) => {
    expect(isInAppPath(value)).toBe(expected);
  });
});

describe("resolvePostSignInPath", () => {
  it("honours an in-app `from` and leaves a stored consent return in place", () => {
    sessionStorage.setItem(CONSENT_RETURN_KEY, "/oauth/consent?authorization_id=a1");
    expect(resolvePostSignInPath({ from: "/project/7?tab=a" })).toBe("/project/7?tab=a");
    expect(peekConsentReturn()).toBe("/oauth/consent?authorization_id=a1");
  });

  it("falls back to the consent return path once, then to the root", () => {
    rememberConsentReturn("/oauth/consent?authorization_id=a1");
    expect(resolvePostSignInPath({ from: "//evil.example" })).toBe("/oauth/consent?authorization_id=a1");
    expect(resolvePostSignInPath(null)).toBe("/");
  });

  it.each(["/oauth/consentx", "//oauth/consent", "/settings"])("ignores a stored consent return of %s", (stored) => {
    sessionStorage.setItem(CONSENT_RETURN_KEY, stored);
    expect(resolvePostSignInPath(undefined)).toBe("/");
  });
});
