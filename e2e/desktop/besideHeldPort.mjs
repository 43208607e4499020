// Runs a command while this process holds the shell's asset-server port on the machine's own
// loopback, as a Reelmark window running beside the tests would. Exits with the command's code.
//
//   node e2e/desktop/besideHeldPort.mjs <command> [args...]
import { spawn } from "node:child_process";
import { createServer } from "node:net";

const [command, ...args] = process.argv.slice(2);
if (!command) throw new Error("usage: besideHeldPort.mjs <command> [args...]");

const holder = createServer((socket) => socket.end("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"));
await new Promise((resolve, reject) => {
  holder.once("error", (error) => (error.code === "EADDRINUSE" ? resolve() : reject(error)));
  holder.listen(17421, "127.0.0.1", resolve);
});
const child = spawn(command, args, { stdio: "inherit" });
child.on("exit", (code, signal) => {
  holder.close();
  process.exit(code ?? (signal ? 1 : 0));
});
