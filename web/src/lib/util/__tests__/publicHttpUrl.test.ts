import { describe, expect, it } from "vitest";

import { assertPublicHttpUrl } from "../publicHttpUrl";

describe("assertPublicHttpUrl", () => {
  it.each([
    ["https://images.example.com/a.png", null],
    ["http://93.184.216.34/a.png", null],
    ["http://[2606:4700::1]/a.png", null],
    ["not a url", "invalid url"],
    ["ftp://example.com/a.png", "only http and https urls are allowed"],
    ["http://localhost:8080/a.png", "host not allowed"],
    ["http://intranet/a.png", "host not allowed"],
    ["http://printer.local./a.png", "host not allowed"],
    ["http://10.1.2.3/a.png", "host not allowed"],
    ["http://172.20.0.5/a.png", "host not allowed"],
    ["http://169.254.169.254/latest", "host not allowed"],
    ["http://100.64.0.1/", "host not allowed"],
    ["http://8.8.8.255/", "host not allowed"],
    ["http://[::1]/", "host not allowed"],
    ["http://[fe80::1]/", "host not allowed"],
    ["http://[fd00::1]/", "host not allowed"],
    ["http://[::ffff:127.0.0.1]/", "host not allowed"],
    ["http://[64:ff9b::10.0.0.1]/", "host not allowed"],
    ["http://[2001:db8::1]/", "host not allowed"],
  ])("%s", (url, refusal) => {
    if (refusal === null) expect(assertPublicHttpUrl(url).toString()).toBe(new URL(url).toString());
    else expect(() => assertPublicHttpUrl(url)).toThrow(refusal);
  });
});
