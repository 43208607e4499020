// The file commands of a fake desktop bridge over an in-memory folder, as the shell answers them.
import type { FakeBridge } from "@/test/fakeBridge";

export function serveFakeFiles(bridge: FakeBridge, files = new Map<string, string>()): Map<string, string> {
  bridge.invoke.mockImplementation((command: string, args?: Record<string, unknown>) => {
    const path = String(args?.path);
    switch (command) {
      case "plugin:fs|exists":
        return Promise.resolve(files.has(path));
      case "plugin:fs|read_text_file":
        return files.has(path) ? Promise.resolve(files.get(path)) : Promise.reject(`cannot open ${path} for reading`);
      case "plugin:fs|write_text_file":
        files.set(path, String(args?.data));
        return Promise.resolve(null);
      default:
        return Promise.resolve(null);
    }
  });
  return files;
}
