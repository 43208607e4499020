import { describe, expect, it } from "vitest";

import { mayUseImageProxy } from "../proxyEligibility";

describe("mayUseImageProxy", () => {
  it.each([
    ["https://images.example.com/a.png", true],
    ["http://93.184.216.34/a.jpg", true],
    ["ftp://example.com/a.png", false],
    ["data:image/png;base64,AA", false],
    ["https://user:secret@example.com/a.png", false],
    ["http://localhost:8080/a.png", false],
    ["http://api.localhost/a.png", false],
    ["http://intranet/a.png", false],
    ["http://127.0.0.1/a.png", false],
    ["http://10.1.2.3/a.png", false],
    ["http://172.20.0.1/a.png", false],
    ["http://192.168.1.5/a.png", false],
    ["http://169.254.169.254/latest/meta-data", false],
    ["http://100.64.0.1/a.png", false],
    ["http://[::1]/a.png", false],
    ["http://[fd00::1]/a.png", false],
    ["http://[::ffff:10.0.0.1]/a.png", false],
    ["http://[2606:4700::1111]/a.png", true],
  ])("%s -> %s", (url, expected) => expect(mayUseImageProxy(url)).toBe(expected));
});
