// One connection that listens to a channel of the database. A lost connection is replaced a
// second later; what was announced meanwhile is unknown, so `onListening` runs each time the
// channel is heard again, with `again` true after a replacement.
import pg from 'pg';

import { connectionSettings } from './database.mjs';

const RETRY_MS = 1000;

export class ChannelListener {
  #config;
  #name;
  #channel;
  #what;
  #onNotification;
  #onListening;
  #client = null;
  #retry = null;
  #stopped = false;

  /**
   * `name` names the connection in the database's list of sessions; `what` says in log lines what
   * is listened for.
   */
  constructor({ config, name, channel, what, onNotification, onListening = async () => {} }) {
    this.#config = config;
    this.#name = name;
    this.#channel = channel;
    this.#what = what;
    this.#onNotification = onNotification;
    this.#onListening = onListening;
  }

  /** Resolves once the channel is heard and `onListening` has run; rejects when it cannot listen. */
  async start(again = false) {
    const client = new pg.Client({ ...connectionSettings(this.#config), application_name: this.#name });
    client.on('notification', ({ channel, payload }) => {
      if (channel === this.#channel) this.#onNotification(payload);
    });
    client.on('error', (error) => {
      console.error(`sync: listening for ${this.#what} failed: ${error.message}`);
      this.#listenAgain(client);
    });
    client.on('end', () => this.#listenAgain(client));
    try {
      await client.connect();
      await client.query(`listen ${this.#channel}`);
    } catch (error) {
      client.end().catch(() => {});
      throw error;
    }
    if (this.#stopped) {
      await client.end().catch(() => {});
      return;
    }
    this.#client = client;
    await this.#onListening(again);
  }

  #listenAgain(lost) {
    if (this.#stopped || this.#client !== lost) return;
    this.#client = null;
    lost.end().catch(() => {});
    this.#scheduleListen();
  }

  #scheduleListen() {
    this.#retry = setTimeout(async () => {
      this.#retry = null;
      if (this.#stopped) return;
      try {
        await this.start(true);
      } catch (error) {
        console.error(`sync: listening for ${this.#what} again failed: ${error.message}`);
        this.#scheduleListen();
      }
    }, RETRY_MS);
  }

  async stop() {
    this.#stopped = true;
    clearTimeout(this.#retry);
    const client = this.#client;
    this.#client = null;
    await client?.end().catch(() => {});
  }
}
