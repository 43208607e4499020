/// <reference types="vitest/jsdom" />
import { afterEach, describe, expect, it } from "vitest";

import { PUBLIC_APP_ORIGIN } from "../../deployment/buildSettings";
import {
  AUTH_REDIRECT_URL,
  buildInviteUrl,
  getAuthRedirectUrl,
  getHostPlatform,
  getNativeOs,
  getPublicAppOrigin,
  isAppShellHost,
  isDesktop,
  isIosNative,
  isPlainWeb,
  isTextEntryTarget,
} from "../host";

type Globals = Record<string, unknown>;
const globals = window as unknown as Globals;
const INSTALLED = ["__REELMARK_DESKTOP__", "__REELMARK_MOBILE__", "__REELMARK_NATIVE_OS__"];

function mobile(native: boolean, platform: string) {
  return { isNativePlatform: () => native, getPlatform: () => platform };
}

afterEach(() => {
  for (const name of INSTALLED) delete globals[name];
});

describe("host predicates", () => {
  it.each([
    ["a plain browser", {}, { desktop: false, ios: false, appShell: false, plain: true, platform: "web", redirect: "origin" }],
    [
      "the desktop shell",
      { __REELMARK_DESKTOP__: {} },
      { desktop: true, ios: false, appShell: true, plain: false, platform: "desktop", redirect: "app" },
    ],
    [
      "the iOS app shell",
      { __REELMARK_MOBILE__: mobile(true, "ios") },
      { desktop: false, ios: true, appShell: true, plain: false, platform: "ios", redirect: "app" },
    ],
    [
      "the Android app shell",
      { __REELMARK_MOBILE__: mobile(true, "android") },
      { desktop: false, ios: false, appShell: true, plain: false, platform: "android", redirect: "app" },
    ],
    [
      "the mobile bridge in a browser",
      { __REELMARK_MOBILE__: mobile(false, "web") },
      { desktop: false, ios: false, appShell: false, plain: true, platform: "web", redirect: "origin" },
    ],
    [
      "a mobile bridge naming an unknown platform",
      { __REELMARK_MOBILE__: mobile(true, "tvos") },
      { desktop: false, ios: false, appShell: false, plain: true, platform: "web", redirect: "origin" },
    ],
  ] as const)("tells %s apart", (_name, installed, expected) => {
    Object.assign(globals, installed);
    expect({
      desktop: isDesktop(),
      ios: isIosNative(),
      appShell: isAppShellHost(),
      plain: isPlainWeb(),
      platform: getHostPlatform(),
      redirect: getAuthRedirectUrl() === AUTH_REDIRECT_URL ? "app" : getAuthRedirectUrl() === window.location.origin ? "origin" : "other",
    }).toEqual(expected);
  });

  it.each([
    [
      { platform: "macos", major: 15 },
      { platform: "macos", major: 15 },
    ],
    [{ platform: "macos", major: Number.NaN }, null],
    [{ platform: 14, major: 14 }, null],
    ["macos", null],
    [undefined, null],
  ])("reads the native OS from %j", (value, expected) => {
    globals.__REELMARK_NATIVE_OS__ = value;
    expect(getNativeOs()).toEqual(expected);
  });
});

describe("public app origin", () => {
  // The document's own address moves, as a page served from elsewhere would have it.
  const original = window.location.href;
  afterEach(() => {
    jsdom.reconfigure({ url: original });
  });

  function servedFrom(origin: string) {
    jsdom.reconfigure({ url: `${origin}/projects` });
  }

  it.each([
    ["http://localhost:17421", PUBLIC_APP_ORIGIN],
    ["http://reelmark-asset.localhost", PUBLIC_APP_ORIGIN],
    ["https://preview.example.org", "https://preview.example.org"],
  ])("invite links from a page on %s go to %s", (origin, expected) => {
    servedFrom(origin);
    expect(getPublicAppOrigin()).toBe(expected);
    expect(buildInviteUrl("tok en")).toBe(`${expected}/invite/tok%20en`);
  });
});

describe("isTextEntryTarget", () => {
  function build(html: string): Element {
    document.body.innerHTML = html;
    const target = document.querySelector("#t");
    if (!target) throw new Error("fixture lacks #t");
    return target;
  }

  it.each([
    ['<div contenteditable><span id="t">x</span></div>', true],
    ['<div contenteditable="false"><span id="t">x</span></div>', false],
    ['<label><input id="t"></label>', true],
    ['<div role="combobox"><b id="t">x</b></div>', true],
    ['<button id="t">x</button>', false],
  ])("%s gives %s", (html, expected) => {
    expect(isTextEntryTarget(build(html))).toBe(expected);
  });

  it.each([[null], ["input"], [{ closest: () => true }]])("is false for the non-element %j", (value) => {
    expect(isTextEntryTarget(value)).toBe(false);
  });
});
