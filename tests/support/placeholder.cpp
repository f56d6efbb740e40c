// test support lives here
